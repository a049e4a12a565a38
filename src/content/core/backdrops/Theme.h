#pragma once

#include <array>

#include "engine/model/Shape.h"

/// What makes one backdrop differ from another. All backdrops share the same floor plan.
struct Theme {
    using Model = Shape (*)();

    const char* name;
    Color wall, wainscot, trim, floor, tile, counter, cloth, lantern, roof;
    /// What the round window shows: flat layers within a radius of 10, facing the viewer.
    Model view;
    /// Printed on the curtains, about 3 across.
    Model emblem;
    /// Stands on y = 0 and is about 10 tall.
    Model plant;
    /// Hang on the wall, centred, about 12 across.
    std::array<Model, 2> ornaments;
    /// Stand on y = 0, about 5 tall.
    std::array<Model, 3> props;

    /// Draws a shape's colours towards the room's own by `share`, so that it stays behind the dish being cooked.
    Shape Muted(Shape shape, float share) const {
        const Color room = Color::Lerp(wall, counter, 0.65f);
        for (Shape::Vertex& vertex : shape.vertices) {
            vertex.color = Color::Lerp(vertex.color, room.WithAlpha(vertex.color.a), share);
            vertex.gloss *= 1 - share;
        }
        return shape;
    }
};

extern const Theme TeahouseTheme, BlossomTheme, HarbourTheme, FestivalTheme;
