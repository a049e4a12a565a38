#pragma once

#include "engine/render/frame/View.h"

#include <algorithm>
#include <vector>

/// A coarse depth picture of a perspective view, drawn on the CPU.
///
/// Corners are homogeneous, (column * depth, row * depth, depth), so that no triangle needs clipping. The lattice of
/// samples is slightly skewed, so that a long, thin gap cannot hide between two rows or columns.
class DepthGrid {
public:
    static constexpr int Columns = 40;
    static constexpr int Rows = 70;

    explicit DepthGrid(const View& view);

    /// From eye space to homogeneous corners.
    const Affine& EyeToGrid() const { return eyeToGrid; }
    /// Infinity when some sample is uncovered.
    float Farthest() const { return std::ranges::max(depths); }

    /// Calls `visit(column, row, depth, storedDepth&)` for each sample that the triangle covers, if it faces the eye.
    template <class Visit>
    void Cover(Vec3 a, Vec3 b, Vec3 c, bool mirrored, const Visit& visit) {
        const Vec3 acrossA = Vec3::Cross(b, c);
        const float determinant = Vec3::Dot(a, acrossA);
        if (!(mirrored ? determinant > 0 : determinant < 0) || std::max({a.z, b.z, c.z}) < nearClip) return;
        const Span span = SpanOf(a, b, c);
        const Vec3 edgeA = acrossA / determinant, edgeB = Vec3::Cross(c, a) / determinant,
                   edgeC = Vec3::Cross(a, b) / determinant;
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
                const Vec3 sample = SampleAt(static_cast<float>(column), static_cast<float>(row));
                const Vec3 weights{Vec3::Dot(edgeA, sample), Vec3::Dot(edgeB, sample), Vec3::Dot(edgeC, sample)};
                if (weights.MinComponent() < 0) continue;
                const float depth = 1 / (weights.x + weights.y + weights.z);
                if (depth > nearClip) visit(column, row, depth, depths[row * Columns + column]);
            }
        }
    }

private:
    struct Span {
        int firstColumn, lastColumn, firstRow, lastRow;
    };

    /// Within its cell, so inside the view.
    static Vec3 SampleAt(float column, float row) {
        return {column + (row + 0.5f) * (1.f / Rows), row + (column + 0.5f) * (1.f / Columns), 1};
    }
    /// The cells that the triangle may touch.
    Span SpanOf(Vec3 a, Vec3 b, Vec3 c) const;

    float nearClip;
    Affine eyeToGrid;
    std::vector<float> depths;
};
