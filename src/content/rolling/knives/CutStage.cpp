#include "content/rolling/knives/CutStage.h"

#include "content/kit/Effects.h"
#include "game/rolling/cutting/CutPhase.h"
#include "game/rolling/cutting/PlayerKnife.h"

namespace {

/// The camera looks along the rolls from the cook's side, onto the face of the nearest piece. It aims high, so
/// that the knife swings below the tip about slicing.
constexpr Vec3 EyePlace{6.6, 8.6, -8.6}, EyeTarget{0.6, 2.9, -0.7};
constexpr float KnifeScale = 0.76f;

void BuildKnife(Node& root) {
    auto& knife = root.Add<PlayerKnife>();
    knife.knifeOrgin = root.AddChild("CuttingPoint");
    knife.knifeRoot = knife.knifeOrgin->AddChild("Model", {}, {0, -90, 0}).SetLocalScale(KnifeScale);
    knife.placeOrgin = root.AddChild("UncutPieces");
    knife.cameraPivot = root.AddChild("CameraPivot", EyePlace).LookAt(EyeTarget);
    knife.parepareClip = "Prepare";
    knife.pieceLean = 20;
    knife._sliceEffect = "Rolling/Effects/Cut";
}

}  // namespace

void RegisterCutStage() {
    Resources::RegisterTemplate("Rolling/Effects/Cut", [](Node& root) {
        Effects::Crumbs(root, 2.6f, Palette::Rice, 18).startSize = {0.12, 0.26};
    });
    Resources::RegisterTemplate("Rolling/Knife", BuildKnife);
    Resources::RegisterTemplate("Rolling/CutPhase",
                                [](Node& root) { root.Add<CutPhase>().knifePrefab = "Rolling/Knife"; });
}
