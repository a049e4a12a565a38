#pragma once

#include <string>

#include "engine/render/Image.h"

/// Labelled pictures in rows under a title.
class ContactSheet {
public:
    ContactSheet(std::string title, int columns) : title(std::move(title)), columns(columns) {}

    /// The cells are as large as the largest picture.
    void Add(std::string label, Image picture);
    /// True when another row would make the sheet too tall to be looked at as a whole.
    bool IsFull() const;

    Image Compose() const;

private:
    struct Cell {
        std::string label;
        Image picture;
    };

    int Rows() const { return (int(cells.size()) + columns - 1) / columns; }

    std::string title;
    int columns;
    int cellWidth = 0, cellHeight = 0;
    std::vector<Cell> cells;
};
