/*
 * Builds the city screen with its tutorial, the plate of a restaurant, and the sky that hides the
 * change between room and city. The plate is a template of its own, while the screens are added
 * straight to the scene.
 */
#include "content/core/MainScene.h"
#include "content/idle/screens/Hints.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/screens/Footer.h"
#include "game/idle/city/BigCityUITutorial.h"
#include "game/idle/city/RestaurantInfo.h"
#include "game/idle/city/ScreenCity.h"
#include "game/idle/city/ScreenSkyTransition.h"

using namespace Ui;

namespace {

// The button and the target of the tutorial's hand share this place, so the hand stays on the
// button if it moves.
Place LeaguePlace() {
    return At(Anchor::BottomRight, Footer(-270, 130), {470, 170});
}

/// A disc with a rim, as the ground for a number.
SpritePtr Medal(std::string_view face, std::string_view rim) {
    // The face is drawn over the rim, smaller and 2 higher, so the rim shows 5 at the top and 9 at
    // the bottom, like a thick lower edge.
    return Sprite::FromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"><circle cx="40" cy="40" r="40" fill="{1}"/><circle cx="40" cy="38" r="33" fill="{0}"/></svg>)",
        face, rim));
}

/// A league's shield with a star.
SpritePtr Shield(std::string_view face, std::string_view rim) {
    return Sprite::FromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="90"><path d="M40 6 L73 16 V46 Q73 72 40 85 Q7 72 7 46 V16 Z" fill="{0}" stroke="{1}" stroke-width="8" stroke-linejoin="round"/>)"
        R"(<path d="M40 24 l6 13 14 2 -10 10 2 14 -12 -7 -12 7 2 -14 -10 -10 14 -2 z" fill="#FFF8EC"/></svg>)",
        face, rim));
}

void BuildPlate(Node& root) {
    RestaurantInfo& info = Put(root, Sized(370, 132)).Add<RestaurantInfo>();
    UiImage& card = Panel(root, Fill());
    // Touches pass through the card to whatever lies beneath it.
    card.raycastTarget = false;
    // The lists are filled first, because the pictures below start with the first sprite of each.
    info._rankSprites = {Medal("#FFB41F", "#BF6C0E"), Medal("#B4C6DA", "#7489A6"), Medal("#3F63B8", "#27407A")};
    info._leagueSprites = {Shield("#D98E57", "#9A5B34"), Shield("#B4C6DA", "#7489A6"), Shield("#FFC632", "#BF6C0E")};
    info._rankImage = Picture(card, At(Anchor::Left, {22, 6}, 88), info._rankSprites[0]);
    info._ratingPlace = Title(info._rankImage, Fill(4), "1", 44);
    info._localiztionName = LocalLabel(card, At({18, 30}, {264, 48}), "city_you", 38);
    // The nickname is written to the same label that holds the translated name, so the two share
    // one spot.
    info._nickName = info._localiztionName->Label();
    info._myNicknameColor = Tone::Green.lip;
    info._countryImage = Picture(card, At({-66, -16}, {60, 44}), "heart");
    LocalLabel(card, At({14, -16}, {60, 44}), "city_level", 34, UiColor::SoftInk);
    info._level = Label(card, At({70, -16}, {60, 44}), "1", 36, UiColor::SoftInk);
    info._leagueImage = Picture(card, At(Anchor::Right, {-8, 0}, {66, 74}), info._leagueSprites[0]);
}

void AddTutorial(ScreenCity& screen) {
    BigCityUITutorial& tutorial = Group(screen, "Tutorial").Add<BigCityUITutorial>();
    // Needs the panel of plates, so AddCityScreens creates that before it calls AddTutorial.
    tutorial._restaurantInfoPanel = screen._botsInfoPanel->Add<CanvasGroup>();
    // Each key names its step and gives its text, and the order here is the order of the steps.
    // The hand below goes to index 2, the league's hint, so a reordering must change that index
    // too.
    for (const char* key : {"city_hint_welcome", "city_hint_yours", "city_hint_league", "city_hint_farewell"}) {
        Node& step = Group(tutorial, key);
        Hints::Card(step, 760, key);
        tutorial._tutorialSteps.push_back(step.Add<CanvasGroup>());
    }
    Hints::TappingHand(Group(tutorial._tutorialSteps[2], "Target", LeaguePlace()), {-60, 60}, 180);
    // Comes after the loop, so that there are steps to hide.
    tutorial.HideAllSteps(true);
    screen._bigCityUITutorial = tutorial;
}

void AddSky(MainScene& scene) {
    // These cover the screen while the room and the city change places, and clear it at both ends of a sweep.
    constexpr float Above = 2450, Below = 1700, BankHeight = 560;
    auto& screen = scene.AddElement<ScreenSkyTransition>(UiLayer::Popups, "ScreenSkyTransition");
    Node& sky = Group(screen, "Sky", At({0, ScreenSkyTransition::Top}, 0));
    screen._sky = RectTransform::Of(sky);
    // Centred at (2450 - 1700) / 2 = 375 with a height of 4150, the blue reaches from -1700 to
    // 2450 around the origin of the sky.
    UiImage& blue = Group(sky, "Blue", At({0, (Above - Below) / 2}, {1080, Above + Below})).Add<UiImage>();
    blue.sprite = UiSkin::Gradient(Color::Hex(0x6EC3F5), Color::Hex(0xBDE8FA));
    // It catches touches, so nothing under it can be pressed while it covers the screen.
    blue.opaque = blue.raycastTarget = true;
    // A bank is centred on each end of the blue, so half of it, 280, reaches past and hides the
    // straight edge.
    for (const float y : {Above, -Below}) Picture(sky, At({0, y}, {1120, BankHeight}), "idle/cloud_bank");
    // The clouds climb in steps of 580 from y = -1080 to 1820, on alternate sides, in widths of
    // 420, 480 and 540.
    for (int i = 0; i < 6; ++i)
        Picture(sky, At({i % 2 == 0 ? -260.f : 280.f, 580 * float(i) - 1080}, 420 + 60 * float(i % 3)), "idle/cloud");
}

}  // namespace

void RegisterRestaurantPlate() {
    Resources::RegisterTemplate("City/Plate", BuildPlate);
}

void AddCityScreens(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenCity>(UiLayer::Menus, "ScreenCity", {TypeScreen::CITY_SCREEN});
    screen._botsInfoPanel = Group(screen, "Plates");
    screen._backButton =
        IconButton<CustomButton>(screen, "Back", At(Anchor::BottomLeft, Footer(115, 130), 160), Tone::Blue, "back");
    screen._leaderButton = GameButton(screen, "League", LeaguePlace(), Tone::Green, "city_league", "cup");
    screen._backButton->reusable = screen._leaderButton->reusable = true;
    AddTutorial(screen);
    AddSky(scene);
}
