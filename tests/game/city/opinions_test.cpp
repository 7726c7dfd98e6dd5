// A person's opinion of the city from the economy's levels, the buildings
// and scripted draws: the resource, the building asked for, the contentment
// and the text key and icon by the kind's group.
#include "city/opinions.h"

#include <gtest/gtest.h>

#include <deque>
#include <lua.hpp>
#include <utility>
#include <vector>

#include "city/building_catalogue.h"
#include "z_lua.h"

namespace city {
namespace {

// Hands out the given values in turn and records each range asked for; a
// value outside its range, or a draw past the script, fails the test.
struct ScriptedDraw {
    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;
    // The returned function keeps a pointer to this object, so the script must outlive every use
    // of it. Ranges are half open, as in the opinions' own draws: for 0 to 5 the script may give 0
    // to 4.
    OpinionDraw fn() {
        return [this](int a, int b) {
            // The range is recorded before the script is looked at, so a draw too many shows up in
            // the ranges as well.
            ranges.emplace_back(a, b);
            // The failure does not stop the test. Returning the low end, which is inside any range
            // that is not empty, lets the rating run on to its result.
            if (values.empty()) {
                ADD_FAILURE() << "a draw past the script, range " << a << ".." << b - 1;
                return a;
            }
            const int v = values.front();
            values.pop_front();
            EXPECT_GE(v, a);
            EXPECT_LT(v, b);
            return v;
        };
    }
};

// The flags are indexed by the catalogue's building number and all start as not built. The index
// is used as it comes, so the names must be ones the catalogue knows.
std::array<bool, shell::kBuildingCount> builtOnly(std::initializer_list<const char*> names) {
    std::array<bool, shell::kBuildingCount> built{};
    for (const char* n : names) built[buildingIndexFromName(n)] = true;
    return built;
}

// Takes the names from the list that the opinions themselves ask from, so no food building is left
// to name and the rating has to fall back to a need text.
std::array<bool, shell::kBuildingCount> allFoodBuilt() {
    std::array<bool, shell::kBuildingCount> built{};
    for (const char* n : askedBuildings(0)) built[buildingIndexFromName(n)] = true;
    return built;
}

// Goes with allOk in the table, which is a separate input: the levels alone do not make a case all
// fine.
constexpr std::array<int, 3> kFine = {3, 3, 3};

// One road through the rating: inputs, scripted draws, then the expected opinion. Levels stand in
// the order food, defence, culture, so {3, 1, 3} makes defence the short one. The building may be
// filled in even where the key does not use it.
struct Case {
    const char* road;
    std::string kind;
    bool allOk;
    std::array<int, 3> levels;
    std::array<bool, shell::kBuildingCount> built;
    std::deque<int> draws;
    bool happy;
    int mood;
    std::string resource, building, key, icon;
};

// Text and icon numbers are the draw plus one: {99, 10, 2, 1} for a farmer with all fine is
// contentment 99, row 10, then farmer_good_3 and m_man_icon_happy_2. The resource draw comes first
// only when a resource is at 0 or 1, even if it is the only one.
TEST(RateOpinion, KeysMoodsAndIconsFollowTheEconomyAndTheKindsGroup) {
    // Where nobody is content, the row picks the text for groups A and B: 10 the kind's own bad
    // text, 25 the general bad one, 40 the kind's own need, 60 the general need, and 75 a building
    // to ask for. With every food building up, 80 and 90 give the kind's own need instead. Group A
    // draws its text number even for a building, whose key has no use for it, so {0, 75, 1} spends
    // the 1 and still gives build_need_mill_1.
    const Case cases[] = {
        // draws: [resource], contentment, row, numbers..., icon number
        {"all fine: a kind's own good text",
         "farmer",
         true,
         kFine,
         {},
         {99, 10, 2, 1},
         true,
         MoodGood,
         "food",
         "",
         "farmer_good_3",
         "m_man_icon_happy_2"},
        {"all fine: the general good text from 70",
         "farmer",
         true,
         kFine,
         {},
         {0, 70, 4, 0},
         true,
         MoodGood,
         "food",
         "",
         "any_good_5",
         "m_man_icon_happy_1"},
        {"food and culture at 0: culture drawn, never content",
         "farmer",
         false,
         {0, 2, 0},
         {},
         {1, 0, 40, 2},
         false,
         MoodNeedField,
         "culture",
         "stadium_1",
         "farmer_need_culture_3",
         "m_man_icon_field_culture"},
        {"food and culture at 0: food drawn",
         "warrior",
         false,
         {0, 2, 0},
         {},
         {0, 0, 60, 0},
         false,
         MoodNeedField,
         "food",
         "mill_1",
         "any_need_food_1",
         "m_man_icon_field_food"},
        {"one resource at 1: content below 30",
         "sage",
         false,
         {3, 1, 3},
         {},
         {0, 29, 10, 0, 0},
         true,
         MoodGood,
         "defence",
         "academy_1",
         "sage_good_1",
         "m_man_icon_happy_1"},
        {"one resource at 1: not content from 30",
         "sage",
         false,
         {3, 1, 3},
         {},
         {0, 30, 10, 0, 4},
         false,
         MoodBad,
         "defence",
         "academy_1",
         "sage_bad_1",
         "m_man_icon_unhappy_5"},
        {"group A's one number serves the general bad text",
         "guard",
         false,
         {3, 1, 3},
         {},
         {0, 99, 25, 1, 0},
         false,
         MoodBad,
         "defence",
         "academy_1",
         "any_bad_2",
         "m_man_icon_unhappy_1"},
        {"not all fine and nothing at 0 or 1: food, a building",
         "farmer",
         false,
         {2, 3, 4},
         {},
         {0, 75, 1},
         false,
         MoodNeedBuild,
         "food",
         "mill_1",
         "build_need_mill_1",
         "m_man_icon_build_mill_1"},
        {"the first unbuilt building of the list",
         "farmer",
         false,
         {2, 3, 4},
         builtOnly({"mill_1", "port_1"}),
         {0, 75, 1},
         false,
         MoodNeedBuild,
         "food",
         "garden_1",
         "build_need_garden_1",
         "m_man_icon_build_garden_1"},
        {"a first level under a built second counts as built",
         "farmer",
         false,
         {2, 3, 4},
         builtOnly({"mill_2"}),
         {0, 75, 1},
         false,
         MoodNeedBuild,
         "food",
         "port_1",
         "build_need_port_1",
         "m_man_icon_build_port_1"},
        {"all twelve food buildings: the need text",
         "fisher",
         false,
         {2, 3, 4},
         allFoodBuilt(),
         {0, 80, 2},
         false,
         MoodNeedField,
         "food",
         "",
         "fisher_need_food_3",
         "m_man_icon_field_food"},
        {"group B content: n up to 2",
         "smith",
         true,
         kFine,
         {},
         {0, 10, 1, 0},
         true,
         MoodGood,
         "food",
         "",
         "smith_good_2",
         "m_man_icon_happy_1"},
        {"group B own bad text has no number drawn",
         "smith",
         false,
         {2, 2, 2},
         {},
         {0, 5, 2},
         false,
         MoodBad,
         "food",
         "mill_1",
         "smith_bad_1",
         "m_man_icon_unhappy_3"},
        {"group B general bad text draws its own number",
         "artist",
         false,
         {2, 2, 2},
         {},
         {0, 25, 2, 0},
         false,
         MoodBad,
         "food",
         "mill_1",
         "any_bad_3",
         "m_man_icon_unhappy_1"},
        {"group B own need text is number 1",
         "smith",
         false,
         {2, 2, 2},
         {},
         {0, 40},
         false,
         MoodNeedField,
         "food",
         "mill_1",
         "smith_need_food_1",
         "m_man_icon_field_food"},
        {"group B general need text draws its number",
         "smith",
         false,
         {2, 2, 2},
         {},
         {0, 60, 1},
         false,
         MoodNeedField,
         "food",
         "mill_1",
         "any_need_food_2",
         "m_man_icon_field_food"},
        {"group B without a building to name: number 1",
         "sportspear",
         false,
         {2, 2, 2},
         allFoodBuilt(),
         {0, 90},
         false,
         MoodNeedField,
         "food",
         "",
         "sportspear_need_food_1",
         "m_man_icon_field_food"},
        {"group C happy shows no icon",
         "happy",
         true,
         kFine,
         {},
         {0, 50, 3},
         true,
         MoodNone,
         "food",
         "",
         "happy_other_4",
         "m_man_icon_no"},
        {"group C unhappy, not content either",
         "unhappy",
         false,
         {0, 3, 3},
         {},
         {0, 0, 0, 4},
         false,
         MoodNone,
         "food",
         "mill_1",
         "unhappy_other_5",
         "m_man_icon_no"},
        {"group C spectators are good",
         "specstadium",
         true,
         kFine,
         {},
         {0, 50, 0, 2},
         true,
         MoodGood,
         "food",
         "",
         "specstadium_other_1",
         "m_man_icon_happy_3"},
        {"other: the empty text",
         "other",
         true,
         kFine,
         {},
         {0, 50},
         true,
         MoodNone,
         "food",
         "",
         "empty",
         "m_man_icon_no"},
        {"npc: the empty text",
         "npc",
         false,
         {2, 2, 2},
         {},
         {0, 50},
         false,
         MoodNone,
         "food",
         "mill_1",
         "empty",
         "m_man_icon_no"},
        {"a kind of no group: no text, good",
         "robot",
         false,
         {0, 0, 0},
         {},
         {2, 0, 50, 0},
         false,
         MoodGood,
         "culture",
         "stadium_1",
         "",
         "m_man_icon_happy_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        OpinionInputs in;
        in.kind = c.kind;
        in.allOk = c.allOk;
        in.levels = c.levels;
        in.built = c.built;
        // The draws are copied, so popping them leaves the table's row as it was.
        ScriptedDraw d{c.draws, {}};
        const Opinion o = rateOpinion(in, d.fn());
        EXPECT_EQ(o.happy, c.happy);
        EXPECT_EQ(o.mood, c.mood);
        // The opinion holds the resource as an index, which the name table turns into the word
        // used in the case.
        EXPECT_EQ(kResourceNames[o.resource], c.resource);
        EXPECT_EQ(o.building, c.building);
        EXPECT_EQ(o.key, c.key);
        EXPECT_EQ(o.icon, c.icon);
        // Together with the failure on a draw past the script, this pins the exact number of
        // draws. One more or one fewer would shift the meaning of each value after it.
        EXPECT_TRUE(d.values.empty()) << d.values.size() << " draws left over";
    }
}

// Compares the whole list of ranges, so the order of the draws is checked along with their bounds.
// For the farmer they are the resource out of two, contentment, row, one of three bad texts and
// one of five icons. The smith's good text has two numbers of its own but five when row 70 leads
// to the general text.
TEST(RateOpinion, TheNumbersAreDrawnInTheirRanges) {
    struct RangeCase {
        const char* road;
        std::string kind;
        bool allOk;
        std::deque<int> draws;
        std::vector<std::pair<int, int>> ranges;
    };
    const RangeCase cases[] = {
        {"two at level 0",
         "farmer",
         false,
         {0, 0, 0, 0, 0},
         {{0, 2}, {0, 100}, {0, 100}, {0, 3}, {0, 5}}},
        {"group A content", "woman", true, {0, 0, 0, 0}, {{0, 100}, {0, 100}, {0, 5}, {0, 5}}},
        {"group B content", "smith", true, {0, 0, 0, 0}, {{0, 100}, {0, 100}, {0, 2}, {0, 5}}},
        {"group B content, general",
         "smith",
         true,
         {0, 70, 0, 0},
         {{0, 100}, {0, 100}, {0, 5}, {0, 5}}},
        {"group C", "spectheatre", true, {0, 0, 0, 0}, {{0, 100}, {0, 100}, {0, 5}, {0, 5}}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.road);
        OpinionInputs in;
        in.kind = c.kind;
        in.allOk = c.allOk;
        // Two resources at 0 give the first case its resource range of 0 to 2. The other cases set
        // allOk, which goes before the levels: no resource is drawn and their lists begin with
        // contentment.
        in.levels = {0, 0, 2};
        ScriptedDraw d{c.draws, {}};
        rateOpinion(in, d.fn());
        EXPECT_EQ(d.ranges, c.ranges);
    }
}

// Runs through all 100 values the contentment draw can take, so no lucky draw is left out. The
// script reads: resource 0 of the two at level 0, contentment r, row 50, which lies between the
// need texts' 40 and 60 of the table above, and a text number.
TEST(RateOpinion, NobodyIsContentWhileAResourceIsAtLevelZero) {
    OpinionInputs in;
    in.kind = "merchant";
    in.levels = {0, 2, 0};
    for (int r = 0; r < 100; ++r) {
        ScriptedDraw d{{0, r, 50, 0}, {}};
        EXPECT_FALSE(rateOpinion(in, d.fn()).happy) << r;
    }
}

// The key named empty is an ordinary entry with a text of its own, while a key that is not in the
// table gives an empty string. The table is set in the shared Lua state, so the chunk must run
// without error before anything is read.
TEST(OpinionText, ReadsTheKeyAndGivesEmptyWhenAbsent) {
    ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                            "texts = { man_prop_texts = { farmer_good_1 = 'Fine fields.', "
                            "empty = '...' } }"),
              0);
    EXPECT_EQ(opinionText("farmer_good_1"), "Fine fields.");
    EXPECT_EQ(opinionText("empty"), "...");
    EXPECT_EQ(opinionText("farmer_good_2"), "");
    EXPECT_EQ(opinionText(""), "");
}

TEST(OpinionText, WithoutTheTableEveryOpinionIsEmpty) {
    // Replaces the whole texts table, so nothing an earlier test put there can answer. The table
    // itself exists, and only the opinions' part of it is absent.
    ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), "texts = { man = {} }"), 0);
    EXPECT_EQ(opinionText("farmer_good_1"), "");
    // Asked a second time, since the first miss must not change what the next call gives.
    EXPECT_EQ(opinionText("farmer_good_1"), "");
}

// A person with no mood to show gets the same face as a happy one.
TEST(FaceSuffix, UnhappyFacesForTheMoodsThatLackSomething) {
    const struct {
        int mood;
        const char* suffix;
    } cases[] = {{MoodNone, "_h"},
                 {MoodGood, "_h"},
                 {MoodBad, "_u"},
                 {MoodNeedField, "_u"},
                 {MoodNeedBuild, "_u"}};
    // The suffixes are C strings, so they are compared by their characters and not by their
    // addresses.
    for (const auto& c : cases) EXPECT_STREQ(faceSuffix(c.mood), c.suffix) << c.mood;
}

}  // namespace
}  // namespace city
