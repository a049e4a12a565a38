/*
 * Keeps a picture's pixels in a Lazy that the factories fill in different ways, beside a version
 * that tells whether the GPU's copy is current. Edit, SetImage and a successful PaintFirstDraw
 * raise the version, so IsUploaded turns false until a copy of that version exists. ForgetPixels
 * lets finished pixels go only if a painter is left to make them again.
 */
#include "engine/render/Texture.h"

#include "engine/render/Lazy.h"
#include "engine/render/gl/GpuTexture.h"

Texture::Texture(int width, int height, TextureWrap wrap, std::shared_ptr<Lazy<Image>> content,
                 std::function<Image()> painter)
    : width(width), height(height), wrap(wrap), content(std::move(content)), painter(std::move(painter)) {}

TexturePtr Texture::Create(Image image, TextureWrap wrap) {
    const int width = image.width, height = image.height;
    return std::make_shared<Texture>(width, height, wrap, Lazy<Image>::Of(std::move(image)));
}

TexturePtr Texture::Deferred(int width, int height, std::function<Image()> painter, TextureWrap wrap) {
    auto texture = std::make_shared<Texture>(width, height, wrap, Lazy<Image>::MadeBy(painter), painter);
    texture->paintsOnWorkers = true;
    return texture;
}

TexturePtr Texture::OnDemand(int width, int height, std::function<Image()> painter) {
    return std::make_shared<Texture>(width, height, TextureWrap::Clamp, Lazy<Image>::OnDemand(painter), painter);
}

TexturePtr Texture::FromSvg(std::string svg, int width, int height, TextureWrap wrap) {
    return Deferred(
        width, height, [svg = std::move(svg), width, height] { return Image::FromSvg(svg, width, height); }, wrap);
}

TexturePtr Texture::OnFirstDraw(int width, int height, Painting paint) {
    TexturePtr texture = RenderTarget(width, height);
    texture->firstDrawPainter = paint;
    texture->firstDrawSource = std::move(paint);
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    return std::make_shared<Texture>(std::max(width, 1), std::max(height, 1), TextureWrap::Clamp, Lazy<Image>::Of({}));
}

// Hurry comes last, so that only a picture still waiting for a worker is moved up the queue.
bool Texture::IsReady() const {
    return IsUploaded() || content->IsDone() || !paintsOnWorkers || !AssetWorkers::Hurry(content);
}

bool Texture::AwaitsFirstDraw() const {
    return firstDrawPainter != nullptr || (isBlankUntilPainted && !IsUploaded());
}

bool Texture::IsUploaded() const {
    return gpu && gpu->name.IsAlive() && gpu->version == version;
}

const Image& Texture::Pixels() const {
    return content->Get();
}

// Without its painters ForgetPixels keeps the pixels; painting them again would lose the change.
Image& Texture::Edit() {
    painter = nullptr;
    firstDrawSource = nullptr;
    isBlankUntilPainted = false;
    ++version;
    return content->Get();
}

void Texture::ForgetPixels() {
    if (!content->IsDone()) return;
    if (painter) {
        content = Lazy<Image>::OnDemand(painter);
    } else if (firstDrawSource) {
        // The version stays, so the texture counts as uploaded while the GPU's copy lives, and
        // AwaitsFirstDraw asks for painting only once that is gone.
        content = Lazy<Image>::Of({});
        isBlankUntilPainted = true;
    }
}

void Texture::SetImage(Image image) {
    width = image.width;
    height = image.height;
    Edit() = std::move(image);
}

void Texture::PaintFirstDraw(bool mayWait) {
    // Taken out first, so that one that throws does not do so in every frame.
    Painting paint = std::exchange(firstDrawPainter, nullptr);
    // Nothing is pending when the picture is being made again; the source is then copied, so that
    // it lasts for the next time.
    if (!paint) paint = firstDrawSource;
    if (std::optional<Image> image = paint(mayWait)) {
        ++version;
        content = Lazy<Image>::Of(std::move(*image));
        isBlankUntilPainted = false;
    } else {
        // It would have had to wait: putting it back keeps AwaitsFirstDraw true for a later frame.
        firstDrawPainter = std::move(paint);
    }
}
