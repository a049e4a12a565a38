#pragma once

class Material;

/// A kind of soup.
struct SoupSubstanceData {
    /// How fast pieces sink in it.
    float waterResistance = 1;
    std::shared_ptr<Material> soupMaterial;
    /// The effect at the kettle's spout.
    Prefab<> soupJetPS;
    std::vector<Prefab<>> splashPS;
};

using SoupSubstanceDataPtr = std::shared_ptr<SoupSubstanceData>;
