/*
 * Checks the winding of a sheet first as plain mathematics and then as the mesh it is baked into.
 * Wound builds a sheet and rolls up part of it, and the tests query that sheet, bake it, or
 * compare pictures taken before and after baking.
 */
#include "content/rolling/sheets/Sheets.h"
#include "engine/render/Icon.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/sheets/NewRollingSurface.h"
#include "support/GameTest.h"

namespace {

class SheetTest : public GameTest {
protected:
    SheetTest() { Start(); }

    /// A sheet ten long, with a range of it wound up.
    static ComplexSurface& Wound(float from, float to) {
        ComplexSurface& sheet = Sheets::Build(Node::Create("Sheet"), IngredientTypes::Salmon, 10, false);
        sheet.SetStartRadius(0.4f);
        // The clip limits are shares of the length: 0.25 to 0.75 of ten units spans z 2.5 to 7.5.
        sheet.SetClipMin(from);
        sheet.SetClipMax(to);
        for (int i = 0; i < 20; ++i) sheet.EvaluateRollup(1);
        return sheet;
    }
};

TEST_F(SheetTest, TheSpiralMeetsTheTableWithoutASeamAndGrowsALayerEachTurn) {
    const ComplexSurface& sheet = Wound(0.25f, 0.75f);
    EXPECT_NEAR(sheet.Lenght(), 5, 1e-4);
    EXPECT_NEAR(sheet.RollLength(), 2.5, 1e-4);
    EXPECT_NEAR(sheet.Radius(), 0.4f + 0.08f * sheet.Angle() / 360, 1e-4);

    const RollUp& winding = sheet.Surfaces()[0]->Winding();
    // The end of the wound range, 0.75 * 10 = 7.5, must map onto itself, or the roll would part
    // from the flat sheet.
    const Vec3 contact{0.5, 0.08, 7.5};
    EXPECT_LT(Vec3::Distance(winding.Map({contact, Vec3::Up}).position, contact), 1e-3);
    EXPECT_GT(winding.Map({{0.5, 0, 5}, Vec3::Right}).normal.x, 0.99) << "a cut face must keep facing outwards";
}

TEST_F(SheetTest, ARollUpOfNoLengthBakesFiniteVertices) {
    ComplexSurface& sheet = Wound(0.5f, 0.5f);
    sheet.BakeRollup();
    const MeshData& baked = sheet.Surfaces()[0]->Self().Require<MeshRenderer>().mesh->Data();
    EXPECT_TRUE(std::ranges::all_of(baked.positions, &Vec3::IsFinite));
    EXPECT_TRUE(std::ranges::all_of(baked.normals, &Vec3::IsFinite));
}

TEST_F(SheetTest, TheBakedMeshLooksLikeTheShadersSpiral) {
    driver->StartDisplay();
    ComplexSurface& sheet = Wound(0.1f, 0.7f);
    const IconStyle style{.yaw = -60, .frame = Bounds{{-2.2, 0, 6}, {2.2, 1.6, 8}}};
    // This picture has to be taken before BakeRollup, while the shader still does the winding.
    const Image byShader = Icon::Render(sheet.Self(), style);
    sheet.BakeRollup();
    const Image baked = Icon::Render(sheet.Self(), style);

    int covered = 0, different = 0;
    for (size_t i = 0; i < baked.pixels.size(); ++i) {
        const Pixel a = byShader.pixels[i], b = baked.pixels[i];
        covered += a.a > 0;
        different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.a - b.a) > 24;
    }
    // Without this floor two empty pictures would pass. At 5001 covered pixels, fewer than 50 may
    // differ.
    EXPECT_GT(covered, 5000);
    EXPECT_LT(different, covered / 100);
}

}  // namespace
