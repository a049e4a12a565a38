/*
 * Sets up the tutorial widget that UIScreens holds, with the text at x 70 and the picture at x
 * -220, which keeps the picture to the left of the words.
 */
#include "game/fish/KnifeTip.h"

#include "game/core/controls/WidgetTutorial.h"
#include "game/core/screens/UIScreens.h"

WidgetTutorial& ShowKnifeTip(SpritePtr picture) {
    constexpr Vec2 WindowPosition{0, 500}, TextPosition{70, 0}, ImagePosition{-220, 0};
    return UIScreens::Instance()
        .GetElement<WidgetTutorial>()
        ->ShowTutor("tutorail_move_the_knife")
        .SetWindowPosition(WindowPosition)
        .SetTextPosition(TextPosition)
        .SetImage(std::move(picture))
        .SetImagePosition(ImagePosition);
}
