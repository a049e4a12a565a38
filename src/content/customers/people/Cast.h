#pragma once

#include <span>
#include <string_view>

#include "content/customers/people/Look.h"

struct CastMember {
    /// Also the name of the character's item and of its customer template.
    std::string_view name;
    bool isGirl;
    Look look;
};

/// Everybody in the game.
namespace Cast {

std::span<const CastMember> Regulars();
/// The guests of bonus levels, each with a reaction of their own.
std::span<const CastMember> Guests();
std::span<const CastMember> Cooks();

/// Anyone of the three groups. Throws for an unknown name.
const CastMember& Named(std::string_view name);

}  // namespace Cast
