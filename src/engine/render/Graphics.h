#pragma once

#include "engine/flow/Event.h"
#include "engine/render/Image.h"

#include <functional>

class DrawList;

/// What the last frame drew. Shadow figures are not part of the others.
struct RenderStats {
    int triangles = 0;
    int draws = 0;
    int shadowTriangles = 0;
    int shadowDraws = 0;
};

/// What a frame does about meshes and textures that are still being built.
enum class Unready { Skip, Wait };

/// The frame. Until `Start` nothing in the engine touches GL.
namespace Graphics {

using ::Unready;

/// Says that pictures will be wanted, so that deferred meshes and textures are built ahead on worker threads.
void BuildAssetsAhead(bool ahead);
/// Begins drawing with the GL ES 3 context that is current on this thread, and compiles the standard shaders.
/// Throws std::runtime_error when they do not compile.
void Start();
/// Lets go of everything on the GPU; call it before the context is destroyed.
void Stop();
bool IsStarted();

/// Draws every camera, then `overlay` (in screen space), off screen at the play area's size.
void DrawFrame(Unready unready, const std::function<void(DrawList&)>& overlay = {});
/// Lets go of the GPU's copies of the textures that the last `frames` frames did not draw. Each frame does so for
/// those it has not drawn for about ten seconds.
void ReleaseUndrawnTextures(unsigned frames);
/// Raised after each frame but the first, with the seconds of the wall clock since the one before.
Event<float>& OnFrame();
/// Copies the frame and its margins to the window's back buffer; the caller swaps.
void Present();
/// Waits until the frame is complete.
void Finish();
/// The last frame: the play area, opaque.
Image ReadFrame();
/// The same as the window shows it, with its margins.
Image ReadWindow();
RenderStats Stats();

/// 0: no multisampling and plain shadows. 1: the intended look. 2: finer shadows.
constexpr int QualityLevelCount = 3;
int QualityLevel();
/// Clamps to the levels there are.
void SetQualityLevel(int level);

}  // namespace Graphics
