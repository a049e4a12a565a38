#pragma once

#include "content/kit/Palette.h"

/// The kinds of fish, as they are cleaned whole and sliced as slabs.
enum class FishKind { Salmon, Tuna, Bream };

constexpr std::array AllFishKinds{FishKind::Salmon, FishKind::Tuna, FishKind::Bream};

/// The colours inside a fish.
struct Flesh {
    Color deep, light;
    /// The lines between the flakes.
    Color fat;
};

constexpr Flesh FleshOf(FishKind kind) {
    switch (kind) {
        case FishKind::Salmon: return {Color::Hex(0xFF7444), Color::Hex(0xFF9562), Palette::SalmonFat};
        case FishKind::Tuna: return {Color::Hex(0xCF2F45), Color::Hex(0xE9505A), Color::Hex(0xF58088)};
        case FishKind::Bream: return {Color::Hex(0xFFB9AE), Color::Hex(0xFFDCD0), Color::Hex(0xF2707A)};
    }
    return {};
}
