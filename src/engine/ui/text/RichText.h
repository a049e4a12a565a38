#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;             ///< Of the label's font size.
    std::optional<Color> color;  ///< The label's own when absent.
};

/// UTF-8 with `<br>`, `<color=#RRGGBB[AA]>`, `<color=red>`, `<size=48>` and `<size=70%>`. `<b>` and `<i>` change
/// nothing; anything else in angle brackets is shown as it stands.
namespace RichText {

/// `fontSize` is what an absolute `<size>` is measured against. Bytes that are not UTF-8 become question marks.
std::vector<StyledCharacter> Parse(std::string_view text, float fontSize);
/// The text without its tags; `<br>` becomes a new line.
std::string Plain(std::string_view text);

}  // namespace RichText
