/*
 * Reads marked-up UTF-8 from front to back, taking either one known tag or one character at a
 * time. Parse keeps a stack of colours and one of scales, and stamps each character with the top
 * of both. Plain walks the text with the same tag reader, so the two agree on what counts as a
 * tag.
 */
#include "engine/ui/text/RichText.h"

#include <bit>
#include <charconv>

namespace {

// The views point into the text being read, so a tag must not outlive it. The length includes both
// brackets.
struct Tag {
    std::string_view name, value;
    size_t length = 0;
};

/// The known tag with which `text` begins.
std::optional<Tag> LeadingTag(std::string_view text) {
    constexpr std::string_view Known[] = {"br", "br/", "color", "/color", "size", "/size", "b", "/b", "i", "/i"};
    if (!text.starts_with('<')) return std::nullopt;
    const size_t end = text.find('>');
    if (end == text.npos) return std::nullopt;
    const std::string_view inside = text.substr(1, end - 1);
    // With "size=70%" in brackets, the name is "size", the value "70%" and the length 10. Without
    // an equals sign the name is all that stands inside.
    Tag tag{inside.substr(0, inside.find('=')), {}, end + 1};
    if (tag.name.size() < inside.size()) tag.value = inside.substr(tag.name.size() + 1);
    if (tag.value.size() >= 2 && tag.value.starts_with('"')) tag.value = tag.value.substr(1, tag.value.size() - 2);
    return std::ranges::count(Known, tag.name) ? std::optional(tag) : std::nullopt;
}

// Relies on LeadingTag having refused unknown names: only the two forms of the break begin with
// these letters.
bool IsLineBreak(const Tag& tag) {
    return tag.name.starts_with("br");
}

// Without a value the character takes the label's own colour.
std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, uint32_t> Named[] = {
        {"red", 0xF0483E},    {"green", 0x55C94D}, {"blue", 0x3F63B8}, {"yellow", 0xFFD23F},
        {"orange", 0xFF7F50}, {"white", 0xFFFFFF}, {"black", 0x3A2A26}};
    for (const auto& [name, rgb] : Named) {
        if (name == value) return Color::Hex(rgb);
    }
    uint32_t number = 0;
    if (!value.starts_with('#') || std::from_chars(value.begin() + 1, value.end(), number, 16).ptr != value.end()) {
        return std::nullopt;
    }
    // Eight digits carry alpha in the lowest byte: "#FF000080" gives red FF0000 with an alpha of
    // 128 / 255, about 0.5.
    const bool hasAlpha = value.size() == std::string_view("#RRGGBBAA").size();
    return hasAlpha ? Color::Hex(number >> 8, float(number & 255) / 255) : Color::Hex(number);
}

// "70%" gives 0.7, and "24" in a label of size 48 gives 0.5. Zero, negative or unreadable numbers
// leave the size unchanged.
float ParseScale(std::string_view value, float fontSize) {
    constexpr float Least = 0.1f, Most = 10;
    int number = 0;
    std::from_chars(value.begin(), value.end(), number);
    if (number <= 0) return 1;
    return Math::Clamp(float(number) / (value.ends_with('%') ? 100 : fontSize), Least, Most);
}

// Needs a text that is not empty. The count of leading one bits is the length of the sequence: C3
// A9 has two, so 3 << 6 | 29 hex gives E9, an e with an acute accent.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

std::vector<StyledCharacter> RichText::Parse(std::string_view text, float fontSize) {
    std::vector<StyledCharacter> characters;
    // The bottom entry of each stack stands for the label's own style. It is never popped, so a
    // stray closing tag is harmless and back() is valid.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1};
    while (!text.empty()) {
        const std::optional<Tag> tag = LeadingTag(text);
        if (!tag) {
            const char32_t code = TakeCharacter(text);
            if (code != '\r') characters.push_back({code, scales.back(), colors.back()});
            continue;
        }
        text.remove_prefix(tag->length);
        if (IsLineBreak(*tag)) characters.push_back({'\n', scales.back(), {}});
        // An unreadable colour is pushed as well, so that its closing tag does not pop an outer
        // one.
        if (tag->name == "color") colors.push_back(ParseColor(tag->value));
        if (tag->name == "size") scales.push_back(ParseScale(tag->value, fontSize));
        if (tag->name == "/color" && colors.size() > 1) colors.pop_back();
        if (tag->name == "/size" && scales.size() > 1) scales.pop_back();
    }
    return characters;
}

std::string RichText::Plain(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<Tag> tag = LeadingTag(text);
        // Copying byte by byte keeps longer characters whole, since no byte inside them equals an
        // opening bracket.
        if (!tag) plain += text.front();
        if (tag && IsLineBreak(*tag)) plain += '\n';
        text.remove_prefix(tag ? tag->length : 1);
    }
    return plain;
}
