#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <string>

class Texture;
using TexturePtr = std::shared_ptr<Texture>;
struct GpuTexture;
template <class T>
class Lazy;

enum class TextureWrap { Clamp, Repeat };

/// A picture for drawing, always filtered and mipmapped. It goes to the GPU when it is first drawn, and leaves it when
/// it has not been drawn for a while. One that its painter can make again keeps no pixels on the CPU once uploaded.
class Texture {
public:
    static TexturePtr Create(Image image, TextureWrap wrap = TextureWrap::Clamp);
    /// Painted on a worker thread when the game draws, else at first access. The painter must be a pure function.
    /// The size is given beforehand so that layout never waits.
    static TexturePtr Deferred(int width, int height, std::function<Image()> painter,
                               TextureWrap wrap = TextureWrap::Clamp);
    /// Painted where it is first needed, on the thread that needs it.
    static TexturePtr OnDemand(int width, int height, std::function<Image()> painter);
    /// Deferred, from SVG text.
    static TexturePtr FromSvg(std::string svg, int width, int height, TextureWrap wrap = TextureWrap::Clamp);
    /// Gives nothing when it is not allowed to wait and would have to; it is then asked again in a later frame.
    using Painting = std::function<std::optional<Image>(bool mayWait)>;
    /// Filled by `paint` on the main thread just before it is first drawn, so it may use the renderer, and again when
    /// it comes back to the GPU. The picture is stretched to the size given.
    static TexturePtr OnFirstDraw(int width, int height, Painting paint);
    /// Something for a camera to draw into; transparent until then.
    static TexturePtr RenderTarget(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    TextureWrap Wrap() const { return wrap; }

    /// False while a worker thread has still to paint it; asking moves it to the head of the queue.
    bool IsReady() const;
    /// The pixels on the CPU; waits for a deferred texture, and paints again one that let them go.
    const Image& Pixels() const;
    /// For changing pixels in place, as a glyph atlas does. Call it anew for each change; the size must stay. The
    /// pixels are then kept.
    Image& Edit();
    void SetImage(Image image);
    /// For the renderer: whether a texture made by `OnFirstDraw` is blank, first or again, and the call that fills it.
    bool AwaitsFirstDraw() const;
    void PaintFirstDraw(bool mayWait);

    Texture(int width, int height, TextureWrap wrap, std::shared_ptr<Lazy<Image>> content,
            std::function<Image()> painter = nullptr);

private:
    friend struct GpuTexture;

    /// Lets the CPU's pixels go when a painter can make them again.
    void ForgetPixels();
    bool IsUploaded() const;

    int width;
    int height;
    TextureWrap wrap;
    std::shared_ptr<Lazy<Image>> content;
    std::function<Image()> painter;  ///< Null once the pixels are set or edited by hand.
    bool paintsOnWorkers = false;
    Painting firstDrawPainter;
    Painting firstDrawSource;  ///< Kept to paint it again.
    bool isBlankUntilPainted = false;
    std::shared_ptr<GpuTexture> gpu;
    unsigned version = 1;
};
