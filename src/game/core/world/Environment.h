#pragma once

#include "game/core/Singleton.h"
#include "game/core/world/EnvironmentObject.h"

class EnvironmentData;

/// The grid on which each level's counter is laid, and the backdrop colours that the shaders read.
class Environment : public Singleton<Environment> {
public:
    static constexpr int TableLane = 0;
    static constexpr int WallLane = -1;

    /// The middle of a cell, local to the environment; the counter's top is at its height.
    Vec3 GetPosition(Cell cell) const { return {gridScale.x * cell.x, 0, gridScale.y * cell.z}; }
    /// Lays a copy of a template whose root has an `EnvironmentObject`. Throws when there is none.
    EnvironmentObject& CreatePart(Cell cell, const Node* piece);
    /// Lays the backdrop's next table and wall in the current row, without moving on, and answers the table.
    EnvironmentObject& CreateKitchenCell(EnvironmentData& backdrop);
    void MoveNext(int direction) { CurrentPosition += direction; }
    /// Moves on by one row, and further past every row in which a table has been laid already.
    void MoveToFreeRow(int direction);
    /// Null when the cell is empty.
    EnvironmentObject* FindPart(Cell cell) const;
    bool HasPart(Cell cell) const { return FindPart(cell) != nullptr; }
    /// Removes every piece outside the current row.
    void Clear();

    Color ColorA() const { return defaultColorA; }
    Color ColorB() const { return defaultColorB; }
    void DoColorA(Color color, float duration);
    void DoColorB(Color color, float duration);
    /// Hands the colours and the fog band to the shaders.
    void UpdateColors();
    void Prepare() { UpdateColors(); }

    /// The size of a cell across the counter and along it.
    Vec2 gridScale;
    /// The band, in distance from the camera, over which the room's colour goes from A to B.
    float fogLenght = 0;
    float fogPosition = 0;
    /// The row in which the next piece goes. It is never reset, and some orders run it backwards.
    int CurrentPosition = 0;

protected:
    void Setup() override {}

private:
    void TweenColor(Color& current, Tween& tweener, Color color, float duration);

    std::vector<Ref<EnvironmentObject>> parts;
    Color defaultColorA = Color::White;
    Color defaultColorB = Color::White;
    Tween colorATweener;
    Tween colorBTweener;
};
