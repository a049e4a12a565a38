#pragma once

namespace Kitchen {

/// Of the disc that the soup's shader draws on.
constexpr float SoupSurfaceRadius = 3.7f;

}  // namespace Kitchen
