#include "content/idle/screens/IdleScreens.h"
#include "content/kit/Effects.h"
#include "content/kit/ui/Ui.h"
#include "content/screens/result/CoinHop.h"
#include "engine/render/Screen.h"
#include "game/customers/rating/MoneyParticlePart.h"

#include "game/idle/income/Money.h"

using namespace Ui;

namespace {

/// From spawning to arrival, and how much of that is the flight.
constexpr float LifeSeconds = 1.5f, FlightSeconds = 0.5f;
/// Coins and crystals for the wallet, in the top right corner, gather well above the figure that they come from and
/// swing out near the right edge on their way up, and so pass beside the ribbons and titles in the middle of a screen.
constexpr float WalletRise = 90, WalletSwingX = Screen::Width - 100;

void BuildFlyingIcon(Node& root, std::string_view icon, bool forWallet) {
    Put(root, Sized(0)).Add<MoneyParticlePart>().swingX = forWallet ? std::optional(WalletSwingX) : std::nullopt;
    Node& picture = Picture(root, Sized(92), icon).Self();
    CoinHop& hop = picture.Add<CoinHop>();
    if (forWallet) hop.rise = WalletRise;
    hop.outSeconds = LifeSeconds - FlightSeconds;
    hop.backSeconds = FlightSeconds * 0.8f;
    // They go with the picture, so as not to stay behind over the figure that it came from.
    ParticleSystem& glints = Effects::Sparkles(picture.AddChild("Glints"), 70);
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
    Resources::RegisterTemplate(FlyingIcons::Coin, [](Node& root) { BuildFlyingIcon(root, "coin", true); });
    Resources::RegisterTemplate(FlyingIcons::Crystal, [](Node& root) { BuildFlyingIcon(root, "crystal", true); });
    Resources::RegisterTemplate(FlyingIcons::Star, [](Node& root) { BuildFlyingIcon(root, "star", false); });
    Resources::RegisterTemplate(FlyingIcons::PopUp, BuildPopUp);
}
