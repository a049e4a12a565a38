/*
 * Turns an image into textured quads or triangles in its node's local space. Draw finds the
 * rectangle that shows, picks a texture fine enough for the stretch, and then takes one of two
 * paths. A partial radial fill becomes a fan of triangles around the middle; anything else becomes
 * one quad, or nine for a sliced sprite, cropped to the filled part. Nothing is stored between
 * calls, so a changed field takes effect at the next draw.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/QuadBatch.h"

namespace {

/// Where a ray from the middle of the unit square leaves it, at an angle clockwise from the top.
Vec2 OnSquare(float degrees) {
    const Vec2 direction(Math::SinDeg(degrees), Math::CosDeg(degrees));
    // Dividing by the larger component puts that axis exactly half a side from the middle. At 90
    // degrees this gives (1, 0.5), and at 45 degrees the corner (1, 1).
    return Vec2::Half + direction * (0.5f / Math::Max(std::abs(direction.x), std::abs(direction.y)));
}

void AddCropped(QuadBatch& batch, const Rect& rect, const Rect& uv, const Rect& visible) {
    const Rect shown = rect.Intersection(visible);
    if (shown.IsEmpty()) return;
    // The texture is cut at the same shares as the rectangle, so a crop hides part of the picture
    // and does not squeeze it.
    batch.AddQuad(shown, {uv.At((shown.min - rect.min) / rect.Size()), uv.At((shown.max - rect.min) / rect.Size())});
}

}  // namespace

void UiImage::SetNativeSize() {
    if (sprite) Box().SetSize(sprite->NativeSize());
}

void UiImage::Draw(DrawList& list, Color color, float density) const {
    const Rect rect = ShownRect();
    if (rect.IsEmpty() || fillAmount <= 0) return;

    QuadBatch batch(list);
    if (sprite) {
        const Vec2 stretch = rect.Size() / sprite->NativeSize();
        // The corners of a sliced sprite set the detail it needs. A plain one takes its more
        // stretched axis: 100 by 50 shown at 200 by 200 stretches by 2 and 4, and asks for 4.
        const float scale = sprite->IsSliced() ? BorderScale(rect.Size()) : Math::Max(stretch.x, stretch.y);
        batch.Use(sprite->TextureAt(density * scale), color);
    } else {
        batch.Use(nullptr, color);
    }

    const bool isRadial = fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise;
    // A full radial fill takes the other path, where FilledPart returns the whole rectangle.
    if (isRadial && fillAmount < 1) {
        AddSector(batch, rect);
    } else {
        const Rect filled = FilledPart(rect);
        // The first rectangle is where the sprite is laid out, the second what may show. At a
        // width of 200 and a fill of 0.25, squeezing lays the whole sprite out in 50; otherwise it
        // is laid out over 200 and cut at 50.
        AddSlices(batch, fillSqueezes ? filled : rect, filled);
    }
}

Rect UiImage::ShownRect() const {
    const Rect rect = Box().LocalRect();
    if (!preserveAspect || !sprite || sprite->IsSliced()) return rect;
    const Vec2 stretch = rect.Size() / sprite->NativeSize();
    // The smaller stretch fits both axes: 100 by 50 in a square of 200 is shown at 200 by 100,
    // centred.
    return Rect::FromCenter(rect.Center(), sprite->NativeSize() * Math::Min(stretch.x, stretch.y));
}

Rect UiImage::FilledPart(const Rect& rect) const {
    switch (fillMethod) {
        case FillMethod::FromLeft: return {rect.min, rect.At({fillAmount, 1})};
        case FillMethod::FromRight: return {rect.At({1 - fillAmount, 0}), rect.max};
        case FillMethod::FromBottom: return {rect.min, rect.At({1, fillAmount})};
        case FillMethod::FromTop: return {rect.At({0, 1 - fillAmount}), rect.max};
        default: return rect;
    }
}

/// Corners keep their shape: they shrink when they do not fit, and grow with an axis that is not sliced.
float UiImage::BorderScale(Vec2 size) const {
    const Vec2 border = sprite->Border().Total();
    const Vec2 stretch = size / sprite->NativeSize();
    float scale = border.y == 0 ? stretch.y : border.x == 0 ? stretch.x : 1;
    for (int axis = 0; axis < 2; ++axis) {
        // Both borders of an axis together may not exceed its length, or the middle cuts in
        // AddSlices would cross. Borders of 40 in all on a length of 30 give 0.75.
        if (border[axis] > 0) scale = Math::Min(scale, size[axis] / border[axis]);
    }
    return scale;
}

void UiImage::AddSlices(QuadBatch& batch, const Rect& rect, const Rect& visible) const {
    if (!sprite || !sprite->IsSliced()) return AddCropped(batch, rect, {Vec2::Zero, Vec2::One}, visible);

    const Insets& border = sprite->Border();
    const Vec2 native = sprite->NativeSize();
    const float scale = BorderScale(rect.Size());
    const Vec2 cuts[] = {rect.min, rect.min + border.Low() * scale, rect.max - border.High() * scale, rect.max};
    // Shares of the unscaled sprite: the scale changes how large a corner is drawn, not which
    // texels it shows.
    const Vec2 uvs[] = {Vec2::Zero, border.Low() / native, Vec2::One - border.High() / native, Vec2::One};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddCropped(batch, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                       {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, visible);
        }
    }
}

void UiImage::AddSector(QuadBatch& batch, const Rect& rect) const {
    const float sweep = 360 * fillAmount;
    // A counterclockwise fill starts earlier and also runs clockwise to the origin: a quarter at
    // origin 0 goes from -90 to 0.
    float from = fillMethod == FillMethod::Clockwise ? fillOrigin : fillOrigin - sweep;
    const float end = from + sweep;
    // Triangles must break at the corners of the square, which lie at 45 degrees and every 90 from
    // there, or a straight edge would cut the corner off. Half a fill from 0 gives 0 to 45, 45 to
    // 135 and 135 to 180.
    for (float corner = std::floor((from + 45) / 90) * 90 + 45; from < end; corner += 90) {
        const float to = Math::Min(corner, end);
        batch.AddTriangle(rect, {Vec2::Half, OnSquare(from), OnSquare(to)});
        from = to;
    }
}
