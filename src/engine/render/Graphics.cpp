/*
 * Owns the painter and runs the frame: DrawFrame turns the cameras into passes and has the painter
 * draw them off screen, and Present copies the result and the margins to the window. Start must
 * succeed first; without a painter DrawFrame and Present do nothing and ReadFrame gives an empty
 * image. Cameras with a target texture are drawn at once into it, the others are collected and
 * drawn together.
 */
#include "engine/render/Graphics.h"

#include "engine/base/RunStatic.h"
#include "engine/flow/Time.h"
#include "engine/render/AssetWorkers.h"
#include "engine/render/Camera.h"
#include "engine/render/frame/CameraPass.h"
#include "engine/render/frame/Margins.h"
#include "engine/render/gl/GpuMargins.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/WarmUp.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace Graphics {
namespace {

constexpr int DefaultQualityLevel = 1;
/// Shown while no camera draws the scene.
constexpr Color EmptyBackground = Color::Hex(0x27407A);

std::unique_ptr<Painter> painter;
std::optional<GpuMargins> margins;
RenderStats lastStats;
std::optional<std::chrono::steady_clock::time_point> lastFrameTime;
Event<float>& frameDrawn = RunStatic<Event<float>>();
int& qualityLevel = RunStatic<int>(DefaultQualityLevel);

void DrawIntoTexture(const Camera& camera, Unready unready) {
    Texture& texture = *camera.targetTexture;
    const Pass pass = CameraPass(camera, camera.Aspect(), unready);
    texture.SetImage(painter->DrawImage(pass, camera.backgroundColor, texture.Width(), texture.Height()));
}

// The last covering camera in drawing order decides. With depths 0, 1 and 2 and the middle one
// covering, the answer is 1 and only the camera at 0 is left out. When none covers, minus infinity
// lets all through.
float FirstSeenDepth(std::span<const Camera* const> cameras) {
    float depth = -Math::Infinity;
    for (const Camera* camera : cameras) {
        if (camera->coversScreen && camera->coversScreen()) depth = camera->depth;
    }
    return depth;
}

void ReportFrame() {
    const auto now = std::chrono::steady_clock::now();
    // The first frame after a start has none before it, so it only stores its time.
    if (const auto before = std::exchange(lastFrameTime, now)) {
        frameDrawn.Raise(std::chrono::duration<float>(now - *before).count());
    }
}

}  // namespace

void BuildAssetsAhead(bool ahead) {
    ahead ? AssetWorkers::Start() : AssetWorkers::Stop();
}

void Start() {
    if (painter) return;
    // Kept local until the shaders are warm: if WarmUp throws, IsStarted stays false and Start can
    // be called again.
    auto started = std::make_unique<Painter>();
    started->quality = QualityLevels[qualityLevel];
    WarmUp(*started);
    painter = std::move(started);
}

void Stop() {
    AssetWorkers::Stop();
    margins.reset();
    // Forgotten so that the time spent stopped is not reported as one long frame.
    lastFrameTime.reset();
    painter.reset();
    GlName::ForgetAll();
}

bool IsStarted() {
    return painter != nullptr;
}

void DrawFrame(Unready unready, const std::function<void(DrawList&)>& overlay) {
    if (!painter) return;
    // Read anew for each frame, so a changed level takes effect without a restart.
    painter->quality = QualityLevels[qualityLevel];
    painter->time = static_cast<float>(Time::Now());

    std::vector<Pass> passes;
    Color background = EmptyBackground;
    const auto cameras = Camera::Drawing();
    const float firstSeenDepth = FirstSeenDepth(cameras);
    for (const Camera* camera : cameras) {
        // Comes before the depth test: a covered screen does not keep a texture from being drawn.
        if (camera->targetTexture) {
            DrawIntoTexture(*camera, unready);
            continue;
        }
        if (camera->depth < firstSeenDepth) continue;
        // Only the first pass on the screen can set the background, and not when it is an ordered
        // one.
        if (passes.empty() && !camera->orderedPass) background = camera->backgroundColor.WithAlpha(1);
        passes.push_back(CameraPass(*camera, Screen::Aspect, unready));
    }
    if (overlay) passes.push_back(OverlayPass(overlay, unready));
    lastStats = painter->DrawFrame(passes, background, Screen::PlayArea().width, Screen::PlayArea().height);
    GpuTexture::EndFrame();
    ReportFrame();
}

void ReleaseUndrawnTextures(unsigned frames) {
    GpuTexture::ReleaseUnbound(frames);
}

Event<float>& OnFrame() {
    return frameDrawn;
}

void Present() {
    if (!painter || !painter->Frame()) return;
    painter->Frame()->CopyToWindow(Screen::PlayArea());
    if (Margins::Areas().empty()) return margins.reset();
    // Made again when they no longer fit the window, as after a resize.
    if (!margins || !margins->FitsWindow()) margins.emplace();
    margins->CopyToWindow();
}

void Finish() {
    if (painter) glFinish();
}

Image ReadFrame() {
    return painter && painter->Frame() ? painter->Frame()->Read() : Image{};
}

Image ReadWindow() {
    if (Margins::Areas().empty()) return ReadFrame();
    // The margins are painted as an image of the whole window, and the frame is laid over them at
    // the play area's corner.
    Image window = Margins::Paint();
    window.Draw(ReadFrame(), Screen::PlayArea().x, Screen::PlayArea().y);
    return window;
}

RenderStats Stats() {
    return lastStats;
}

int QualityLevel() {
    return qualityLevel;
}

void SetQualityLevel(int level) {
    qualityLevel = std::clamp(level, 0, QualityLevelCount - 1);
}

}  // namespace Graphics
