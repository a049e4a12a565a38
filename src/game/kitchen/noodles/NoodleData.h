#pragma once

class Material;
class Mesh;

/// A kind of noodle.
struct NoodleData {
    /// These three set the outline.
    void Cirlce(int countSegment);
    void Square(Vec2 size);
    void GenerateFromMesh();

    float segmentRadius = 0.1f;
    float segmentLenght = 0.5f;
    /// The cross-section, in units of the radius: clockwise, with the first point repeated at the end.
    std::vector<Vec2> segmentPoints;
    std::shared_ptr<Material> material;
    /// The dough in the press's tank.
    std::shared_ptr<Material> liquidMaterial;
    /// Texture repeats round and along the noodle.
    Vec2 uvScale = Vec2::One;
    float uvAnchor = 0;
    /// Whether the texture is stretched over the whole length.
    bool normalizeV = true;
    std::shared_ptr<Mesh> mesh;
};

using NoodleDataPtr = std::shared_ptr<NoodleData>;
