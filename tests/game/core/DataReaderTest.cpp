/*
 * Reads a small recipe from JSON text to check how DataReader fills typed members and words its
 * errors. ReadRecipe parses, fills the struct through its Read methods and then rejects what
 * nobody asked for. The error cases use the same path, so the order of fields in Recipe::Read
 * decides which error comes first.
 */
#include <gmock/gmock.h>

#include "game/core/SoftLink.h"
#include "game/core/data/DataReader.h"
#include "game/core/inventory/Knife.h"

namespace {

enum class Broth { Miso, Dashi };

struct Recipe {
    struct Step {
        int seconds = 5;

        void Read(const DataReader& data) { data.Field("seconds", seconds); }
    };

    Broth broth = Broth::Miso;
    std::string title;
    Vec3 place;
    Color color;
    std::vector<Step> steps;
    SoftLink pot;
    Inventory::Knife* knife = nullptr;

    void Read(const DataReader& data) {
        // The one required field: without it reading fails, while the fields below keep their
        // defaults when absent.
        data.Require("broth", broth);
        data.Field("title", title);
        data.Field("place", place);
        data.Field("color", color);
        data.Field("steps", steps);
        data.Field("pot", pot);
        data.Field("knife", knife);
    }
};

Recipe ReadRecipe(const std::string& text) {
    // The name given to About is what {name} in a string stands for, so "item_{name}" is read as
    // "item_Ramen".
    const DataReader data = DataReader::Parse(text, "soup.json").About("Ramen");
    const auto recipe = data.As<Recipe>();
    // Has to follow As, since a key counts as unknown when no Read has asked for it by then.
    data.RejectUnread();
    return recipe;
}

TEST(DataReader, ReadsTypedFieldsAndKeepsDefaults) {
    const Recipe recipe = ReadRecipe(
        R"({"broth":"Dashi","title":"item_{name}","place":[1,2.5,3],"color":"FF7F50","steps":[{"seconds":9},{}]})");
    EXPECT_EQ(recipe.broth, Broth::Dashi);
    EXPECT_EQ(recipe.title, "item_Ramen");
    EXPECT_EQ(recipe.place, Vec3(1, 2.5, 3));
    EXPECT_EQ(recipe.color, Color::Hex(0xFF7F50));
    ASSERT_EQ(recipe.steps.size(), 2u);
    EXPECT_EQ(recipe.steps[0].seconds, 9);
    EXPECT_EQ(recipe.steps[1].seconds, 5);
}

TEST(DataReader, ErrorsNameTheFileAndTheField) {
    // The later cases give broth as the number 0, which is accepted, so that reading gets as far
    // as the faulty field. 3000000000 does not fit an int, whose limit is 2147483647. The 100000
    // brackets must end in an error and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({})", "soup.json: broth: is missing"},
        {R"({"broth":"Cola"})", R"(soup.json: broth: "Cola" is not one of Miso, Dashi)"},
        {R"({"broth":0,"steps":[{},{"seconds":"x"}]})", "soup.json: steps[1].seconds: expected a whole number"},
        {R"({"broth":0,"steps":[{"seconds":3000000000}]})", "steps[0].seconds: is out of range"},
        {R"({"broth":0,"steps":[{"secnods":1}]})", "steps[0].secnods: is not a known field"},
        {R"({"broth":0,"place":[1,2]})", "place: expected 3 numbers"},
        {R"({"broth":0,"pot":"No/Pot"})", R"(pot: there is no template "No/Pot")"},
        {R"({"broth":0,"knife":"K_None"})", R"(knife: there is no item "K_None")"},
        {R"({"broth":)", "soup.json: "},
        {std::string(100000, '['), "soup.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ReadRecipe(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
