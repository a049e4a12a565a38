#pragma once

#include "engine/Core.h"
#include "engine/math/Bounds.h"

class SliceLine;
class SlicePhysic;
class SlicePlayer;

/// A slab of fish: a row of upright sections along +z, with guide lines on its side. The knife comes from +z, and
/// what lies above its path goes to a copy of the slab, which is the strip. Its node also needs a `MeshRenderer`, a
/// `SliceRender` and a `SlicePhysic`.
class Slice : public Component {
public:
    struct Line {
        /// The share of its points that were cut, from 0 to 100.
        int GetResult() const;

        Ref<SliceLine> renderer;
        std::vector<Vec3> points;
        std::vector<bool> isDone;
        /// The zone in which the knife is on this line.
        Bounds bounds;
        bool isContains = false;
    };

    using ChangeResult = Event<const Line&>;

    /// Builds the mesh and the guide lines. Every child of the node is removed.
    void Prepare();
    void BeginCut(const SlicePlayer& player);
    /// For each step in which the knife is inside.
    void Cut(const SlicePlayer& player);
    void EndCut(const SlicePlayer& player);
    void Clear();

    /// For a point in the world.
    bool Contains(Vec3 point) const { return bounds.Contains(Self().InverseTransformPoint(point)); }
    /// The mean of its lines.
    int GetResult() const;
    /// The newest link of its own strip; null when there is none.
    Node* GetFirstGameObject() const;
    /// The same for the strip that is being cut from it.
    Node* GetFirstGameObjectOfProceedSlice() const { return sliceOther ? sliceOther->GetFirstGameObject() : nullptr; }

    float Widht() const { return width; }
    float Heigth() const { return height; }
    float Lenght() const { return spaceSegments * countSegments; }

    /// The least seconds between two haptics.
    static inline float& vibrationDelay = RunStatic<float>(0.1f);
    /// Seconds off the line before the bad emoji.
    static inline float& emojiShowDelay = RunStatic<float>(2.f);

    Bounds bounds;
    int countSegments = 10;
    float spaceSegments = 0.2f;
    float height = 2;
    float width = 2;
    /// The guide line's share of the height, along the length from 0 to 1. It breaks where it rises above 1.
    Curve curve = Curve::Constant(0.8f);
    /// A cut counts within a third of this from the line.
    float curveWidth = 0.2f;
    Prefab<SliceLine> linePrefab;
    /// The top and the bottom of each section.
    std::vector<Vec3> pointsA, pointsB;
    std::vector<Line> lines;
    ChangeResult OnEnterLine, OnUpdateLine, OnExitLine;

private:
    void RebuildMesh();
    void CollectLinePoints();
    void CreateLine(const std::vector<Vec3>& points);
    Slice& CreateStripCopy() const;

    void CutSections(const SlicePlayer& player, Vec3 point);
    void SplitSection(const SlicePlayer& player, int index, Vec3 intersection);
    /// Marks the points that the knife has reached, and answers whether it is on the line's path.
    bool FollowLine(Vec3 point);
    void EnterLine(Vec3 point);
    void ExitLine();
    void ShowOnPath();
    void ShowOffPath();

    /// The sections that were cut, the latest first.
    std::vector<int> intersects;
    std::vector<std::vector<Vec3>> linesPoints;
    Vec3 previusPoint;
    Ref<Slice> sliceOther;
    Vec3 intersectPoint;
    /// An index into `lines`.
    std::optional<size_t> currentLine;
    double lastTimeVibration = 0, lastTimeEmoji = 0;
    bool _isBadEmojiSpawned = false, _isGoodEmojiSpawned = false;
    double _timeValueOnEnter = 0;
};
