/*
 * Configures the shared tutorial widget for the topping mini-games and keeps the saved flag that
 * says the tips are known. The select and move tips are everlasting, so a caller has to end them
 * with Stop. Showing a tip does not mark it learnt; that takes a separate MarkLearnt.
 */
#include "game/toppings/pour/ToppingTips.h"

#include "game/core/controls/WidgetTutorial.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"

namespace {

constexpr Vec2 WindowPosition{0, 500}, TextPosition{70, 0}, PicturePosition{-220, 0};
constexpr int MoveFontSize = 40;

}  // namespace

WidgetTutorial& ToppingTips::Widget() {
    return *UIScreens::Instance().GetElement<WidgetTutorial>();
}

void ToppingTips::ShowSelect() {
    Widget().ShowTutor("tutorial_select_decorator").SetIsEverlasting(true).SetWindowPosition(WindowPosition);
}

void ToppingTips::ShowMove(SpritePtr picture) {
    Widget()
        .ShowTutor("tutorial_move_the_decorator")
        .SetIsEverlasting(true)
        .SetTextFontSize(MoveFontSize)
        .SetWindowPosition(WindowPosition)
        .SetTextPosition(TextPosition)
        .SetImage(std::move(picture))
        .SetImagePosition(PicturePosition);
}

void ToppingTips::Stop() {
    // Callers may stop without knowing whether a tip is up.
    if (Widget().IsRunning()) Widget().StopTutoral(false);
}

bool ToppingTips::AreLearnt() {
    return PlayerData::Instance().tutorials.Value().isShowedSprinkled;
}

void ToppingTips::MarkLearnt() {
    auto& tutorials = PlayerData::Instance().tutorials;
    tutorials.Value().isShowedSprinkled = true;
    // Writes the flag out; setting it above changes only the value in memory.
    tutorials.Save();
}
