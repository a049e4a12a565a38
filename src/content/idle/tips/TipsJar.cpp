/*
 * Assembles the tips jar as a node with a TeaBank, from the parts in JarModel. BuildJar does the
 * common work, once for the order table's counter and once for the "Tips/Jar" template, with a
 * different strength of glass.
 */
#include "content/idle/tips/TipsJar.h"

#include "content/idle/tips/JarModel.h"
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "engine/physics/Collider.h"
#include "game/idle/tips/TeaBank.h"
#include "game/screens/ads/AdsMediator.h"

namespace {

/// Small enough to leave the counter to the dish.
constexpr float CounterScale = 0.62f;

/// On the counter the glass is clear, so that the coins stay golden; before the tips screen's rays it needs more body.
constexpr float CounterGlassAlpha = 0.28f, ScreenGlassAlpha = 0.42f;

// Works on a clone, so that the new alpha does not change the shared glass material.
MaterialPtr ClearGlass(float alpha) {
    MaterialPtr glass = Materials::Glass()->Clone();
    glass->SetMainColor(Color::White.WithAlpha(alpha));
    return glass;
}

TeaBank& BuildJar(Node& jar, float glassAlpha) {
    Node& body = jar.AddChild("Body");
    TeaBank& bank = jar.Add<TeaBank>();
    const JSONTips tips;
    for (int layer = 0; layer < JarModel::CoinLayers; ++layer) {
        // Pairs each cap with the coin layer that belongs to it, from the bottom up. The caps of a
        // default JSONTips must number at least CoinLayers, which is 4.
        bank.fillLevels.push_back(
            {tips.caps[size_t(layer)].value, {AddModel(body, "Coins", [layer] { return JarModel::Coins(layer); })}});
    }
    AddModel(body, "Trimmings", JarModel::Trimmings);
    AddModel(body, "Glass", JarModel::Glass, {}, ClearGlass(glassAlpha));
    bank.moneyPosition = jar.AddChild("Slot", {0, JarModel::Height, 0});
    bank.rewardFX = Effects::Sparkles(jar.AddChild("Sparkles", {0, JarModel::Height / 2, 0}), 5).Self();
    bank.adsMediator = jar.Add<AdsMediator>();
    return bank;
}

}  // namespace

TeaBank& AddTipsJar(Node& jar) {
    // The label faces -z, and this turn brings it to +x, towards a camera that looks along -x.
    jar.SetLocalEuler({0, -90, 0}).SetLocalScale(CounterScale);
    // Roomier than the jar, so that it is easier to tap: a radius of 3.25 instead of 2.5 before
    // CounterScale shrinks both. It answers rays without taking part in collisions.
    jar.Add<Collider>()
        .SetCylinder(JarModel::Radius * 1.3f, JarModel::Height * 1.2f, ColliderAxis::Y, {0, JarModel::Height / 2, 0})
        .SetRayOnly(true);
    return BuildJar(jar, CounterGlassAlpha);
}

void RegisterTipsJar() {
    Resources::RegisterTemplate("Tips/Jar", [](Node& root) { BuildJar(root, ScreenGlassAlpha); });
}
