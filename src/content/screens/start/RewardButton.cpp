/*
 * Registers the advert reward button, with a slanted shine inside a masked window that
 * RewardButton can move across it.
 */
#include "game/screens/start/RewardButton.h"

#include "content/core/ui/Controls.h"
#include "content/screens/Parts.h"
#include "engine/ui/RectMask.h"

using namespace Ui;

void RegisterRewardButton() {
    Resources::RegisterTemplate("Screens/RewardButton", [](Node& root) {
        Put(root, At({}, MainButtonSize));
        auto& button =
            GameButton<RewardButton>(root, "TakeOffer", At({}, MainButtonSize), Tone::Gold, "offer_vip", "advert");
        Node& window = Group(button, "Window", Fill({40, 34, 40, 8}));
        window.Add<RectMask>();
        // Tilted by 20 degrees, the shine reaches about 64 to each side, so at -80 it rests
        // outside the window, unseen.
        Node& rail = Group(window, "Rail", At(Anchor::Left, {-80, 0}, 0));
        UiImage& shine = Patch(rail, Sized(56, 220), Color::White.WithAlpha(0.45f), 4);
        shine.Self().SetLocalEuler({0, 0, -20});
        button.blink = shine.Box();
    });
}
