#include "content/idle/screens/IdleScreens.h"
#include "content/kit/Effects.h"
#include "content/kit/ui/Ui.h"
#include "content/screens/result/CoinHop.h"
#include "game/customers/rating/MoneyParticlePart.h"

#include "game/idle/income/Money.h"

using namespace Ui;

namespace {

/// From spawning to arrival, and how much of that is the flight.
constexpr float LifeSeconds = 1.5f, FlightSeconds = 0.5f;

void BuildFlyingIcon(Node& root, std::string_view icon) {
    Put(root, Sized(0)).Add<MoneyParticlePart>();
    CoinHop& hop = Picture(root, Sized(92), icon).Self().Add<CoinHop>();
    hop.outSeconds = LifeSeconds - FlightSeconds;
    hop.backSeconds = FlightSeconds * 0.8f;
    ParticleSystem& glints = Effects::Sparkles(root.AddChild("Glints"), 70);
    glints.duration = LifeSeconds;
}

void BuildPopUp(Node& root) {
    Put(root, Sized(0)).Add<CanvasGroup>();
    auto& popUp = root.Add<IdleRoom::Money>();
    UiImage& coin = Picture(root, Sized(58), "coin");
    popUp.moneyImage = RectTransform::Of(coin);
    popUp.moneyText = Title(coin, At({90, 0}, {120, 60}), "", 40);
}

}  // namespace

void RegisterFlyingIcons() {
    Resources::RegisterTemplate(FlyingIcons::Coin, [](Node& root) { BuildFlyingIcon(root, "coin"); });
    Resources::RegisterTemplate(FlyingIcons::Crystal, [](Node& root) { BuildFlyingIcon(root, "crystal"); });
    Resources::RegisterTemplate(FlyingIcons::Star, [](Node& root) { BuildFlyingIcon(root, "star"); });
    Resources::RegisterTemplate(FlyingIcons::PopUp, BuildPopUp);
}
