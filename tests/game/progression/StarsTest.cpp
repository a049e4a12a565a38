/*
 * Tests the bar that fills with room upgrades and gives a star at each limit, by setting the
 * upgrade count and refreshing the display by hand.
 */
#include "engine/ui/UiImage.h"
#include "game/idle/progress/IdleProgress.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/stars/StarCollector.h"
#include "game/progression/stars/WidgetStarsProgress.h"

namespace {

class StarsTest : public ProgressionTest {
protected:
    static WidgetStarsProgress& Bar() { return Element<WidgetStarsProgress>(); }

    // Adds the difference to the first room item: going from 3 upgrades to 7 raises its level by
    // 4.
    static void SetUpgrades(int count) {
        Data().roomItemsStates.Value().front().level += count - IdleProgress::CurrentUpdatesCount();
    }
    void UpgradeTo(int count) {
        SetUpgrades(count);
        StarCollector::Instance().UpdateDisplay(Bar(), false);
        driver->Wait(1);
    }
    void TakeStar() {
        ASSERT_TRUE(hand.TapButton("Take", 8));
        driver->Wait(1);
    }
};

}  // namespace

TEST_F(StarsTest, EachFullBarGivesAStarAndTheLastOneEndsIt) {
    Start();
    Data().roomItemsStates.SetValue({{RoomItemType::Tree, 3}});
    // The first bar needs 3 upgrades, so 2 fill two thirds. The second runs from 3 to 7, and no
    // bar follows it.
    StarCollector::Instance()._starLimits = {3, 7};
    Bar().Show(false);
    UpgradeTo(2);
    EXPECT_FLOAT_EQ(Bar().CurrentProgressValue(), 2.f / 3);

    UpgradeTo(3);
    TakeStar();
    EXPECT_EQ(Data().myshlangStars, 1);
    EXPECT_EQ(Bar().CurrentProgressValue(), 0);

    UpgradeTo(7);
    TakeStar();
    EXPECT_EQ(Data().myshlangStars, 2);
    EXPECT_FALSE(Bar().FocusItem()->IsRunning());
}
