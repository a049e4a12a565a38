/*
 * Registers a liquid column, a box of coins and a falling stream as templates. The liquid and the
 * stream are set up through the values of their components, while the coin box is assembled from
 * nodes: a glass shell, four wall colliders, a floor and nine coins to begin with. The same
 * CoinTemplate() builds those nine and the coin that the box refers to by path.
 */
#include "content/kit/Models.h"
#include "content/kitchen/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/kitchen/fill/LiquidBox.h"
#include "game/kitchen/fill/SolidBox.h"
#include "game/kitchen/waterfall/Waterfall.h"

// The other tanks that a press can be given, and a free stream, ready to be placed.

using namespace Shapes;

namespace {

constexpr const char* Coin = "Kitchen/Fills/Coin";
// The coin box uses the height as the level its coins lie on, with the glass going 1 higher.
constexpr float BoxHalf = 1.6f, BoxHeight = 3;

void LiquidColumn(Node& root) {
    // No shape is built here. The component below gets the measures of the column instead.
    MeshRenderer::AddTo(root, Mesh::Create(), Material::Custom("liquid_box", Palette::Tea, Gloss::Liquid));
    auto& box = root.Add<LiquidBox>();
    box.totalheight = BoxHeight;
    box.sideLength = BoxHalf;
    box.resolution = 6;
    box.noiseTextureScale = 2;
    box.noiseTextureFlowSpeed = 6;
}

void CoinTemplate(Node& root) {
    SetModel(root, [] { return Cylinder(0.5f, 0.18f, 0.05f, 12).Paint(Palette::Gold, Gloss::Metal); });
    root.Add<Collider>().SetCylinder(0.5f, 0.18f);
    root.Add<Rigidbody>();
}

void CoinBox(Node& root) {
    const auto glass = [] { return Box({2 * BoxHalf, BoxHeight + 1, 2 * BoxHalf}, 0.15f).OnFloor(); };
    SetModel(root, glass, Materials::Glass());
    for (int side = 0; side < 4; ++side) {
        Node& wall = root.AddChild("Wall", {}, {0, 90.0 * side, 0});
        // The inner face is flush with the glass at 1.6. The wall reaches from 0 to 6, two above
        // the rim, so it also holds coins that are still above the glass.
        wall.Add<Collider>().SetBox({2 * BoxHalf, 2 * BoxHeight, 0.4}, {0, BoxHeight, BoxHalf + 0.2});
    }
    auto& box = root.Add<SolidBox>();
    box.bottom = root;
    box.coinPrefab = Coin;
    box.parent = root.AddChild("Slot", Vec3::Up * (BoxHeight + 1));
    box.coinsCollider = root.AddChild("Floor", Vec3::Up * BoxHeight);
    // Hangs down from its node, so the coins lie on the node's own height.
    box.coinsCollider->Add<Collider>().SetBox({2 * BoxHalf, 1, 2 * BoxHalf}, Vec3::Down * 0.5f);
    for (int i = 0; i < 9; ++i) {
        // Fills a 3 by 3 grid: coin 5 gets x = 5 % 3 - 1 = 1 and z = floor(5 / 3.0) - 1 = 0. At a
        // spacing of 1 and a radius of 0.5 the coins just touch, and they stay 0.1 clear of the
        // walls. A coin is 0.18 thick, so it starts 0.01 above the floor.
        Node& coin = root.AddChild("Coin", {i % 3 - 1.0, BoxHeight + 0.1, std::floor(i / 3.0) - 1});
        CoinTemplate(coin);
        box.coins.emplace_back(coin);
    }
}

void Stream(Node& root) {
    auto& waterfall = root.Add<Waterfall>();
    waterfall.valve = 1;
    waterfall.flowForce = 3;
    waterfall.flowSize = 0.3f;
    waterfall.density = 0.02f;
    waterfall.shakingSize = 0.1f;
    waterfall.shakingSizeLenght = 15;
    waterfall.influenceTime = 0.3f;
    waterfall.material = Material::Lit(Palette::Sky, Gloss::Liquid);
}

}  // namespace

void Kitchen::RegisterFills() {
    Resources::RegisterTemplate(Coin, CoinTemplate);
    Resources::RegisterTemplate("Kitchen/Fills/LiquidBox", LiquidColumn);
    Resources::RegisterTemplate("Kitchen/Fills/SolidBox", CoinBox);
    Resources::RegisterTemplate("Kitchen/Fills/Waterfall", Stream);
}
