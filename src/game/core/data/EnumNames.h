#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace EnumDetail {

constexpr int MostValues = 64;

/// Takes the name from the compiler's own description of this function, which ends in "Value = Type::Name]".
template <auto Value>
constexpr std::string_view NameOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    // A value without a name is written as a cast, "(Type)7".
    const bool isNumber = text.front() >= '0' && text.front() <= '9';
    return isNumber ? std::string_view() : text;
}

template <class E, int... Values>
constexpr std::array<std::string_view, MostValues> NamesOf(std::integer_sequence<int, Values...>) {
    return {NameOf<static_cast<E>(Values)>()...};
}

}  // namespace EnumDetail

/// The names of the values 0 to 63 of an `enum class`, by value; empty where it has none.
template <class E>
inline constexpr auto EnumNames = EnumDetail::NamesOf<E>(std::make_integer_sequence<int, EnumDetail::MostValues>());

/// A value's name as it is written in the code; empty when it has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>.size() ? EnumNames<E>[index] : std::string_view();
}
