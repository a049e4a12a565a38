#pragma once

#include "game/kitchen/food/BoxedFood.h"

class ParticleSystem;

namespace Rubbing {

/// A food to grate. It is fed along its own +y, and what has passed the blade is clipped from its picture.
class Food : public BoxedFood {
public:
    enum class PieceType { Part, Slice };

    /// What one kind of grater sheds from it.
    struct Piece {
        std::vector<Prefab<>> prefabs;
        PieceType type = PieceType::Part;
    };

    /// Feeds it by `speed` units a second, times its multiplier, for one step.
    void MoveModelToPlane(float speed);
    /// Sheds a piece, unless it has only just done so.
    void GeneratePieces(PieceType pieceType);
    float DistanceToGeneratePieces() const { return distanceToGeneratePieces; }

    std::vector<Piece> foodPieces;
    Prefab<ParticleSystem> particles;
    Color particlesColor;
    /// How far it slides over the grater for one grating step.
    float distanceToGeneratePieces = 0.1f;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateClipPlane();
    void Shed(const Prefab<>& prefab);

    /// Seconds since the last piece.
    float timer = 0;
};

}  // namespace Rubbing
