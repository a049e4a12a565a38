/*
 * Draws the start button's animation frames as SVG text, each one a plain function of its progress
 * t from 0 to 1. Series samples such a function and turns each drawing into a sprite of the same
 * size, so frames can be swapped without moving the button. Every drawing starts from the shape of
 * the green slab and changes it step by step into a roll, a piece of nigiri or a bowl of noodles.
 */
#include "content/screens/start/StartButtonFrames.h"

#include "engine/Core.h"

// All drawing here is in the pictures' own pixels, y down.

namespace {

constexpr float Width = StartButtonFrames::Size.x, Middle = Width / 2;
// A slab's lip ends at 100 + 17 + 164 = 281, so Ground is just below it and dishes stand where the
// button stood.
constexpr float Top = 100, FaceHeight = 164, Ground = 282;

struct Coat {
    const char *face, *lip, *highlight;
};
constexpr Coat Green{"#55C94D", "#2E8F3A", "#85D87F"};
constexpr Coat Rice{"#FFF8EC", "#E3C9A0", "#FFFFFF"};

std::string Box(float left, float top, float width, float height, float radius, const char* color, float opacity) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" fill-opacity="{}"/>)", left, top,
                       width, height, Math::Min(radius, Math::Min(width, height) / 2), color, opacity);
}

// SVG paints in order, so this goes from back to front: shadow, lip, face, highlight.
std::string Slab(float left, float right, float radius, Coat coat, float opacity = 1) {
    const float width = right - left;
    return Box(left, Top + 26, width, FaceHeight, radius, "#3A2A26", 0.22f * opacity) +
           Box(left, Top + 17, width, FaceHeight, radius, coat.lip, opacity) +
           Box(left, Top, width, FaceHeight, radius, coat.face, opacity) +
           Box(left + 0.42f * radius, Top + 11, width - 0.84f * radius, 46, 30, coat.highlight, opacity);
}

// SVG applies the last transform first: the drawing is scaled and turned about its own origin and
// only then moved into place.
std::string Placed(Vec2 at, Vec2 scale, float degrees, std::string_view drawing) {
    return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})">{}</g>)svg", at.x, at.y, degrees,
                       scale.x, scale.y, drawing);
}

/// The end of a roll, 100 in radius.
constexpr std::string_view Maki = R"(
    <circle r="100" fill="#1F3B2C"/><circle r="86" fill="#FFF8EC"/>
    <path d="M-70 -22l3 -9M-44 -58l9 -5M6 -73l10 1M52 -50l6 8M72 4l-1 10M48 54l-8 6M-6 72l-10 -1M-56 46l-6 -8"
          fill="none" stroke="#E3CFAE" stroke-width="7" stroke-linecap="round"/>
    <rect x="-48" y="-36" width="56" height="62" rx="16" fill="#FF7F50"/>
    <path d="M-28 -26l-8 40M-8 -24l-8 40" fill="none" stroke="#FFE0CC" stroke-width="5" stroke-linecap="round"/>
    <circle cx="24" cy="20" r="26" fill="#9BCB4A"/><circle cx="26" cy="-24" r="20" fill="#FFD23F"/>)";

/// A slice that lies on rice whose top is at the origin.
constexpr std::string_view Salmon = R"(
    <path d="M-186 78C-196 10 -110 -34 0 -34S196 10 186 78C150 92 120 56 0 56S-150 92 -186 78Z" fill="#E2603A"/>
    <path d="M-186 66C-190 0 -110 -40 0 -40S190 0 186 66C150 78 120 42 0 42S-150 78 -186 66Z" fill="#FF7F50"/>
    <path d="M-104 -12L-132 52M-44 -28L-72 36M18 -31L-10 32M80 -22L52 34M134 4L112 46"
          fill="none" stroke="#FFE0CC" stroke-width="9" stroke-linecap="round"/>)";

/// A heap that stands on the origin.
constexpr std::string_view Noodles = R"(
    <path d="M20 -30L200 -108M24 -8L212 -82" fill="none" stroke="#9A5B34" stroke-width="13" stroke-linecap="round"/>
    <path d="M-160 6C-150 -100 150 -100 160 6Z" fill="#FFD86B"/>
    <path d="M-130 0C-120 -56 -20 -56 -10 0M-100 0C-94 -28 -46 -28 -40 0M-30 -44C10 -76 116 -56 128 0M14 0C22 -42 86 -42 96 0"
          fill="none" stroke="#E9A93A" stroke-width="8" stroke-linecap="round"/>
    <circle cx="-62" cy="-56" r="12" fill="#4FA645"/><circle cx="30" cy="-68" r="11" fill="#4FA645"/>)";

// The roll grows as it takes up the sheet to its right. At t = 0.5 the radius is 89 and the centre
// is at x 280, y 193, so it still touches Ground. The sheet's left edge stays hidden under the
// roll, and at t = 1 the sheet is gone.
std::string RollAt(float t) {
    const float radius = Math::Mix(56.f, 122.f, t);
    const float x = Math::Mix(radius, Width - radius, t);
    const std::string sheet = t < 1 ? Slab(x - 0.5f * radius, Width, 62, Green) : "";
    return sheet + Placed({x, Ground - radius}, Vec2::One * (radius / 100), 420 * t, Maki);
}

std::string SqueezeAt(float t) {
    // OutBack runs past 1 before it settles, so the slab is squeezed to less than 160 for a moment
    // and then springs back.
    const float halfWidth = Math::Mix(Middle, 160.f, Eased(Ease::OutBack, t));
    // Ends at 82, half of FaceHeight, which makes the ends of the rice fully round.
    const float radius = Math::Mix(62.f, 82.f, t);
    const float left = Middle - halfWidth, right = Middle + halfWidth;
    // Stays 0 up to t = 0.4, so the first three of eight frames have no salmon. At t = 0.5 it is
    // 1/6, and the slice hangs at about y 53 on its way from 44 to 100.
    const float landed = Math::InverseLerp(0.4f, 1, t);
    const std::string rice = (t < 1 ? Slab(left, right, radius, Green) : "") + Slab(left, right, radius, Rice, t);
    if (landed == 0) return rice;
    return rice + Placed({Middle, Math::Mix(44.f, Top, landed)}, Vec2::One * Math::Mix(0.6f, 1.f, landed), 0, Salmon);
}

// The slab narrows to a bowl: the rim shrinks from 266 to 190 to each side and the foot from 220
// to 70. The noodles grow upwards from the rim's height and are drawn first, so the bowl hides
// their base. Red fades in over solid green, which keeps the bowl opaque throughout.
std::string WokAt(float t) {
    const float rim = Math::Mix(Middle - 14, 190.f, t), foot = Math::Mix(Middle - 60, 70.f, t);
    const auto bowl = [&](const char* color, float opacity) {
        return fmt::format(
            R"(<path d="M{0} {4}H{1}Q{1} {5} {3} {5}H{2}Q{0} {5} {0} {4}Z" fill="{6}" fill-opacity="{7}"/>)",
            Middle - rim, Middle + rim, Middle - foot, Middle + foot, Top + 20, Ground, color, opacity);
    };
    return Placed({Middle, Top + 20}, {1, t}, 0, Noodles) + bowl(Green.face, 1) + bowl("#F0483E", t) +
           Box(Middle - rim - 10, Top + 8, 2 * rim + 20, 32, 16, Rice.face, 1);
}

SpritePtr Frame(const std::string& drawing) {
    return Sprite::FromSvg(
        fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", Width, StartButtonFrames::Size.y, drawing));
}

std::vector<SpritePtr> Series(int count, std::string (*drawAt)(float t)) {
    // The plain button stands in for t = 0, so the loop starts at 1. A count of 8 gives nine
    // pictures, and the last t is exactly 1, which the drawings' tests for t < 1 rely on.
    std::vector<SpritePtr> frames{StartButtonFrames::Plain()};
    for (int i = 1; i <= count; ++i) frames.push_back(Frame(drawAt(float(i) / float(count))));
    return frames;
}

}  // namespace

SpritePtr StartButtonFrames::Plain() {
    return Frame(Slab(0, Width, 62, Green));
}

std::vector<SpritePtr> StartButtonFrames::Roll() {
    return Series(8, RollAt);
}

std::vector<SpritePtr> StartButtonFrames::Squeeze() {
    return Series(8, SqueezeAt);
}

std::vector<SpritePtr> StartButtonFrames::Wok() {
    return Series(8, WokAt);
}
