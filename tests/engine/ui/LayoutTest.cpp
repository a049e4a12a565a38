/*
 * Checks where rectangles end up on a canvas of 1080 by 1920 whose y runs upwards. AddRect makes a
 * rectangle of a given size, centred in its parent unless told otherwise, and Covers compares its
 * screen bounds with the expected corners. Anchors and text answer at once, while rows, columns
 * and grids place their children during Step. The last test needs no engine and reads rich text
 * alone.
 */
#include "engine/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    static RectTransform& AddRect(AnyNode parent, Vec2 size) {
        return RectTransform::Of(parent.Get()->AddChild("Rect")).SetSize(size);
    }

    // Allows 0.01 of a pixel for rounding. The lower corner is reported first; the upper one is
    // compared only when that one fits.
    static testing::AssertionResult Covers(const RectTransform& rect, Vec2 min, Vec2 max) {
        const Rect bounds = Canvas::ScreenBounds(rect);
        const testing::AssertionResult low = IsNear({bounds.min, 0}, {min, 0}, 0.01f);
        return low ? IsNear({bounds.max, 0}, {max, 0}, 0.01f) : low;
    }

    Canvas& canvas = Canvas::Create(nullptr, "Canvas");
};

TEST_F(LayoutTest, AnchoredLocalAndWorldPositionsAgree) {
    // The insets are left, bottom, right and top, which puts the panel's top right corner at (1080
    // - 40, 1920 - 100) = (1040, 1820).
    RectTransform& panel = AddRect(canvas, {}).Stretch({40, 20, 40, 100});
    RectTransform& corner = AddRect(panel, {100, 50}).SetAnchor(Anchor::TopRight).SetPivot(Anchor::TopRight);
    EXPECT_TRUE(Covers(corner, {940, 1770}, {1040, 1820}));

    corner.Self().SetPosition(Canvas::ScreenToWorld({1000, 1800}));
    // The distance from the anchor to the pivot: (1000 - 1040, 1800 - 1820).
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-40, -20));

    panel.Stretch();
    EXPECT_TRUE(Covers(corner, {940, 1850}, {1040, 1900}));

    // A new parent changes the anchored position but must leave the rectangle where it is on the
    // screen.
    corner.Self().SetParent(AddRect(canvas, {10, 10}));
    EXPECT_TRUE(Covers(corner, {940, 1850}, {1040, 1900}));
}

TEST_F(LayoutTest, AnInstanceTakesItsPlaceInItsNewParent) {
    const auto screen = Node::CreateTemplate("Screen");
    // The centre sits 50 below the top edge, at 1870, so a height of 100 reaches exactly to 1920.
    // That holds only if the stretched root takes the canvas's size once it is instantiated.
    AddRect(RectTransform::Of(*screen).Stretch(), {200, 100}).SetAnchor(Anchor::Top).SetAnchoredPosition({0, -50});

    const Node& instance = Instantiate(*screen, canvas);

    EXPECT_TRUE(Covers(instance.Child(0).Require<RectTransform>(), {440, 1820}, {640, 1920}));
}

TEST_F(LayoutTest, ARowSharesItsWidthAndClosesGaps) {
    auto& row = AddRect(canvas, {1080, 100}).Self().Add<RowLayout>();
    row.spacing = 20;
    RectTransform& fixed = AddRect(row, {240, 100});
    RectTransform& narrow = AddRect(row, {5, 100});
    RectTransform& wide = AddRect(row, {5, 100});
    narrow.Self().Add<LayoutElement>().flexibleWidth = 1;
    wide.Self().Add<LayoutElement>().flexibleWidth = 3;
    // The fixed 240 and two gaps of 20 leave 800, shared 1 to 3 as 200 and 600. The flexible
    // children's own width of 5 does not count.
    Step();
    EXPECT_TRUE(Covers(narrow, {260, 910}, {460, 1010}));
    EXPECT_TRUE(Covers(wide, {480, 910}, {1080, 1010}));

    // An inactive child gives up its gap too: 1080 - 20 = 1060, and a quarter of that is 265.
    fixed.Self().SetActive(false);
    Step();
    EXPECT_TRUE(Covers(narrow, {0, 910}, {265, 1010}));

    narrow.Self().Translate({0, 30, 0});
    Step();
    EXPECT_TRUE(Covers(narrow, {0, 940}, {265, 1040})) << "a settled layout must leave tweens alone";
}

TEST_F(LayoutTest, NestedFittersSettleInOneStep) {
    auto& column = AddRect(canvas, {400, 0}).SetPivot(Anchor::Top).Self().Add<ColumnLayout>();
    column.fitHeight = true;
    column.padding = 10;
    auto& grid = AddRect(column, {200, 0}).Self().Add<GridLayout>();
    grid.columns = 2;
    grid.fitHeight = true;
    for (int i = 0; i < 3; ++i) AddRect(grid, {});
    RectTransform& footer = AddRect(column, {200, 50});
    // The column needs the grid's height before it can place the footer. Two columns in 200 make
    // cells of 100, three cells make two rows, and so the column is 10 + 200 + 50 + 10 = 270 high,
    // hanging down from y = 960.
    Step();

    EXPECT_TRUE(Covers(RectTransform::Of(grid.Self().Child(2)), {440, 750}, {540, 850}));
    EXPECT_TRUE(Covers(footer, {440, 700}, {640, 750}));
    EXPECT_EQ(column.Box().Size().y, 270);
}

TEST_F(LayoutTest, TextWrapsThenShrinksToFit) {
    auto& label = AddRect(canvas, {1000, 100}).Self().Add<UiText>();
    label.SetText("Fresh salmon rolls");
    const float naturalWidth = label.RenderedSize().x;
    EXPECT_EQ(label.Layout().LineCount(), 1);

    // Too narrow for one line but high enough for two, so the text wraps and keeps its size. At a
    // height of 50 it has to shrink instead, until it fits on one line.
    label.Box().SetSize({naturalWidth * 0.8f, 200});
    EXPECT_EQ(label.Layout().LineCount(), 2);
    EXPECT_EQ(label.Layout().FontSize(), label.style.size);

    label.Box().SetSize({naturalWidth * 0.8f, 50});
    EXPECT_EQ(label.Layout().LineCount(), 1);
    EXPECT_LE(label.RenderedSize().x, naturalWidth * 0.8f);
}

TEST(RichTextTest, ReadsTagsAndAccentsAndKeepsWhatItDoesNotKnow) {
    // The second closing color tag has nothing to close and is dropped. The byte C3 starts a
    // two-byte character that never ends, so it is read as a question mark; the line break is the
    // fourth character.
    const auto characters = RichText::Parse("<color=#FF0000><size=50%>é</size>b</color></color>\xC3<br>", 40);
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0].code, U'é');
    EXPECT_EQ(characters[0].scale, 0.5f);
    EXPECT_EQ(characters[1].color, Color(1, 0, 0));
    EXPECT_EQ(characters[2].code, U'?');
    EXPECT_FALSE(characters[2].color);
    EXPECT_EQ(RichText::Plain("<b>1</b> < 2<br><x> <color"), "1 < 2\n<x> <color");
}

}  // namespace
