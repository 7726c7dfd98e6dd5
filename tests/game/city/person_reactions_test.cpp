// The people's opinions on the map, their mood icons within the scene's
// limit, the name label under a resting mouse and the click that opens the
// person card.
#include <gtest/gtest.h>

#include <algorithm>

#include "city/m_man_info.h"
#include "city/opinions.h"
#include "city/person_mouse.h"
#include "city_windows/a32_build_info.h"
#include "people_fixture.h"
#include "shell/game_config.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "z_unicode.h"
#include "z_userdir.h"

namespace city {
namespace {

using city_testing::NamedNode;

// Two people 200 apart on the row y 200; the hit area "man" stands on the
// feet, 20 wide and 40 high; mill_1's area lies under the first person.
const char* const kReactionAreas = R"(
map = {
    man = { nr = 1, sx = 0, sy = 0, rect = { {-10, -40, 20, 40} } },
    mill_1 = { nr = 1, rect = { {0, 0, 200, 300} } },
}
)";

// Runs after the base effects, since it adds to FX and texts.man. The icon's effect lasts 300 ms,
// the label's 200 and the window's 100, which is 3, 2 and 1 of the 100 ms frames used here. Each
// kind of good opinion has five keys with the same text, so whichever is picked, the test knows
// the wording.
const char* const kReactionLua = R"lua(
FX.m_man_icon_show = { stopflags = 1, lifetime = 300 }
FX.m_covertext_man_app = { stopflags = 1, lifetime = 200 }
FX.m_covertext_man_dis = { stopflags = 1, lifetime = 200 }
FX.win_app_scale = { stopflags = 1, lifetime = 100 }
texts.man.ann = { name = "Ann", action_mode_1 = "weaves" }
texts.man.bob = { name = "Bob", action_mode_1 = "ploughs" }
texts.man_prop_texts = { empty = "..." }
for n = 1, 5 do
    texts.man_prop_texts["farmer_good_" .. n] = "Fine fields."
    texts.man_prop_texts["woman_good_" .. n] = "Fine town."
    texts.man_prop_texts["any_good_" .. n] = "Fine town."
end
)lua";

// Adds what reactions need beyond walking people: hit areas, label nodes, effects, texts and a
// list of the sounds played. `inputAt` steps the persons' input but not their scripts, so a person
// keeps its step while the mouse moves.
class PersonReactionsTest : public city_testing::PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kReactionLua), 0)
            << lua_tostring(zest::Lua::State::instance().raw(), -1);
        dir.write("intersects.lua", kReactionAreas);
        hover_testing::useHoverAreas(dir.path() + "/");
        SceneState& s = M_MAP::state();
        for (int side = 0; side < 2; ++side) {
            s.personLabelFrame[side] = std::make_shared<zest::Node>();
            s.personLabelLine1[side] = shell::getTextNode("nt_label");
        }
        M_MAP::setSounds(
            {[this](const std::string& name, int) { sounds.push_back(name); }, nullptr, nullptr});
        // Makes opinions good by default; a test of an unhappy person clears it before the
        // refresh.
        cityEconomy().allOk = true;
        setFrameMs(100);
    }
    // Ann the woman at (100, 200), Bob the farmer at (300, 200), and others.
    void twoPeople(const std::string& annExtra = "", const std::string& bobExtra = "") {
        // An extra has to begin with a comma, because it is pasted after the last key of the
        // table.
        people("ann = person{ man_type = 'woman', face_node = 'face_ann'" + annExtra +
               " } bob = person{ man_type = 'farmer', face_node = 'face_bob', "
               "start_pos_rect = { 300, 200, 300, 200 }" +
               bobExtra + " }");
        load({"ann", "bob"});
        for (int i = 0; i < 2; ++i) M_MAN::refresh(i);
    }
    // One input step of every person with the mouse at (x, y).
    void inputAt(float x, float y, bool down = false) {
        platform->mouseX = x;
        platform->mouseY = y;
        platform->keys[1] = down;
        zest::updateInput();
        // Cleared first, so that a claim found after the loop comes from a person in this step.
        M_MAP::state().mouseTaken = false;
        for (int i = 0; i < M_MAP::state().peopleCount; ++i) M_MAN::handleInput(i);
    }
    void clickAt(float x, float y) {
        inputAt(x, y, true);
        inputAt(x, y, false);
    }
    // Matches only at the start of the name: 'woman_click_' contains 'man_click_', and a plain
    // search would count a woman's voice as a man's.
    int played(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(sounds.begin(), sounds.end(),
                          [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    // A null pointer or another kind of node gives a marker text, so a wrong node fails the
    // comparison instead of crashing the test.
    static std::string textOf(const zest::NodePtr& n) {
        auto t = std::dynamic_pointer_cast<zest::TextNode>(n);
        return t ? zest::toNarrow(t->getWideText()) : "<no text>";
    }
    static std::string nodeName(const zest::NodePtr& n) {
        auto named = std::dynamic_pointer_cast<NamedNode>(n);
        return named ? named->name() : "<none>";
    }

    testing_support::TempDir dir;
    std::vector<std::string> sounds;
};

// The kind 'other' gets the placeholder text and the icon m_man_icon_no. 'robot' has no texts of
// its own and ends with an empty one, yet still counts as happy. All three cases use the happy
// face.
TEST_F(PersonReactionsTest, TheOpinionFollowsTheKindAndItsIconHangsUnderTheCarrier) {
    const struct {
        const char* kind;
        const char* text;
        const char* iconPrefix;
        const char* face;
    } cases[] = {
        {"farmer", "Fine fields.", "m_man_icon_happy_", "_h"},
        {"other", "...", "m_man_icon_no", "_h"},
        {"robot", "", "m_man_icon_happy_", "_h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ManRecord& m = one("p", std::string("man_type = '") + c.kind + "'");
        const std::string text = m.opinionText;
        EXPECT_TRUE(text == c.text || (std::string(c.kind) == "farmer" && text == "Fine town."))
            << text;
        EXPECT_TRUE(m.happy);
        EXPECT_EQ(nodeName(m.iconNode).rfind(c.iconPrefix, 0), 0u) << nodeName(m.iconNode);
        ASSERT_TRUE(m.iconHolder);
        // One child means that the icon of an earlier rating was taken off the carrier and not
        // left beside the new one.
        EXPECT_EQ(m.iconHolder->getChildCount(), 1);
        EXPECT_STREQ(faceSuffix(m.mood), c.face);
    }
    // A person off the map keeps what it had.
    ManRecord& m = M_MAN::man(0);
    m.visible = false;
    const zest::NodePtr icon = m.iconNode;
    M_MAN::updateOpinion(0);
    EXPECT_EQ(m.iconNode, icon);
}

TEST_F(PersonReactionsTest, IconsStartBelowTheLimitInTheFrameTheirTimersRunOut) {
    people("a = person{} b = person{} c = person{} d = person{} e = person{}");
    load({"a", "b", "c", "d", "e"});
    SceneState& s = M_MAP::state();
    for (int i = 0; i < 5; ++i) {
        M_MAN::refresh(i);
        // A frame is 100 ms, so a period of 50 runs out in the first step and one of 150 only in
        // the second.
        M_MAN::man(i).iconPeriodMs = i < 4 ? 50 : 150;
        M_MAN::man(i).iconTimerMs = 0;
    }
    s.moodIconLimit = 3;
    // The count of 2 is below the limit of 3 and is not raised by the steps themselves, so all
    // four due icons see room and start.
    s.moodIconsShown = 2;
    for (int i = 0; i < 5; ++i) M_MAN::stepMoodIcon(i);
    // Every timer that ran out in this frame starts, past the limit.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(M_MAN::man(i).iconShowing) << i;
        EXPECT_EQ(M_MAN::man(i).iconNode->getFx()->name(), "m_man_icon_show");
    }
    EXPECT_FALSE(M_MAN::man(4).iconShowing);
    // The next frame's count holds the last one back for a whole period.
    s.moodIconsShown = 6;
    M_MAN::stepMoodIcon(4);
    EXPECT_FALSE(M_MAN::man(4).iconShowing);
    EXPECT_EQ(M_MAN::man(4).iconTimerMs, 0);
}

TEST_F(PersonReactionsTest, AnIconEndsWithItsEffectAndIsNotDrawnOverAMarkedPerson) {
    ManRecord& m = one("p", "man_type = 'other'");
    m.iconPeriodMs = 50;
    m.iconTimerMs = 0;
    M_MAP::state().moodIconLimit = 1;
    M_MAN::stepMoodIcon(0);
    ASSERT_TRUE(m.iconShowing);
    std::vector<std::string> drawn = drawPeople();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "m_man_icon_no"), drawn.end());
    m.clicked = true;
    drawn = drawPeople();
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "m_man_icon_no"), drawn.end());
    m.clicked = false;
    int frames = 0;
    // The bound of 10 ends the loop if the effect never finishes. Drawing must come before the
    // step, because drawing advances the effect and the step notices its end.
    while (m.iconShowing && frames < 10) {
        drawPeople();  // the drawing runs the icon's effect
        M_MAN::stepMoodIcon(0);
        ++frames;
    }
    EXPECT_FALSE(m.iconShowing);
    EXPECT_GE(frames, 2);  // 300 ms at 100 ms a frame, one drawn above
    EXPECT_EQ(m.iconTimerMs, 0);
}

// The 'man' area is 20 wide and 40 high above the feet, so Ann at (100, 200) is hit from x 90 to
// 110 and y 160 to 200; (100, 190) lies inside.
TEST_F(PersonReactionsTest, ANameShowsAfterTheRestAndFadesBeforeAnotherShows) {
    twoPeople();
    SceneState& s = M_MAP::state();
    ManRecord& ann = M_MAN::man(0);
    ManRecord& bob = M_MAN::man(1);
    // covertext_time is 500: the sixth frame of 100 ms is past it.
    for (int f = 1; f <= 5; ++f) {
        inputAt(100, 190);
        EXPECT_FALSE(s.personLabelShown) << f;
    }
    EXPECT_TRUE(M_MAP::mouseTaken());
    EXPECT_TRUE(M_MAN::hovered(0));
    inputAt(100, 190);
    EXPECT_TRUE(s.personLabelShown);
    EXPECT_TRUE(ann.nameShown);
    EXPECT_EQ(s.personLabelKey, "ann");
    EXPECT_EQ(s.personLabelSide, 1);  // the mouse is left of the middle
    EXPECT_EQ(textOf(s.personLabelLine1[1]), "Ann");
    EXPECT_EQ(s.personLabelFrame[1]->getFx()->name(), "m_covertext_man_app");
    EXPECT_EQ(played("city_covertext_app"), 1);

    // To Bob: Ann's name fades, and Bob's waits for the fade's end.
    inputAt(300, 190);
    EXPECT_FALSE(ann.nameShown);
    EXPECT_EQ(s.personLabelFrame[1]->getFx()->name(), "m_covertext_man_dis");
    // 1000 ms is twice the needed rest, so it is the fading label that holds Bob's name back.
    for (int f = 0; f < 10; ++f) inputAt(300, 190);
    EXPECT_FALSE(bob.nameShown);
    s.personLabelShown = false;  // the scene, once the fade has ended
    for (int f = 0; f < 6; ++f) inputAt(600, 190);
    EXPECT_FALSE(bob.nameShown);  // left of Bob, the rest starts anew
    for (int f = 0; f < 6; ++f) inputAt(300, 190);
    EXPECT_TRUE(bob.nameShown);
    EXPECT_EQ(s.personLabelKey, "bob");

    // Input switched off: the label and every name go.
    M_MAP::disableInput();
    EXPECT_FALSE(s.personLabelShown);
    EXPECT_FALSE(bob.nameShown);
    EXPECT_FALSE(M_MAN::hovered(1));
}

TEST_F(PersonReactionsTest, APersonNotDrawnInItsStepIsNotHovered) {
    ManRecord& m =
        one("p", "mode_1 = { step_1 = { type = 'step_nodraw', pause = { 9000, 9001 } } }");
    ASSERT_FALSE(m.drawnInStep);
    // The point that hits a drawn person misses here, which leaves the mouse to whatever lies
    // behind.
    inputAt(100, 190);
    EXPECT_FALSE(M_MAN::hovered(0));
    EXPECT_FALSE(M_MAP::mouseTaken());
}

TEST_F(PersonReactionsTest, APersonInFrontOfABuildingTakesTheMouse) {
    // Must be set before `loadCity`, which takes the built mill from the profile.
    shell::playerProfile().is_map_build[0] = true;
    loadCity();
    twoPeople();
    // mill_1's area covers x 0 to 200 and y 0 to 300, so both mouse points lie on it. Persons are
    // asked first and their claim is handed to the buildings; in the other order the mill would
    // react behind Ann.
    inputAt(100, 190);
    bool taken = M_MAP::mouseTaken();
    ASSERT_TRUE(taken);
    handleBuildingInput(taken);
    EXPECT_FALSE(buildingSlot(0).coverShown);
    // Beside the person the building has it.
    inputAt(150, 190);
    taken = M_MAP::mouseTaken();
    handleBuildingInput(taken);
    EXPECT_TRUE(buildingSlot(0).coverShown);
}

TEST_F(PersonReactionsTest, AClickOpensTheCardWithTheTextsFaceLogLineAndVoice) {
    // Sends the game log into the test's folder. Folder and flag are global, so both are put back
    // at the end.
    zest::setUserFolder(dir.path());
    shell::debugFlags().is_gamelog = true;
    twoPeople();
    ManRecord& ann = M_MAN::man(0);
    // Set by hand so that the check below can see the click end it.
    ann.iconShowing = true;
    clickAt(100, 190);
    ASSERT_TRUE(shell::isWindowOpen(shell::WindowId::M_MAN_INFO));
    EXPECT_TRUE(M_MAN_INFO::isAppearing());
    const M_MAN_INFO::Card& card = M_MAN_INFO::card();
    EXPECT_EQ(textOf(card.name), "Ann");
    EXPECT_EQ(textOf(card.action), "weaves");
    EXPECT_EQ(textOf(card.opinion), ann.opinionText);
    EXPECT_EQ(nodeName(card.face), "face_ann_h");
    EXPECT_TRUE(ann.clicked);
    EXPECT_FALSE(ann.iconShowing);
    EXPECT_NE(dir.read("gameplay.log").find("+++ CLICK MAN: name = Ann +++"), std::string::npos);
    EXPECT_EQ(played("woman_click_"), 1);
    EXPECT_EQ(played("man_click_"), 0);
    // Input is off while the card stands; even a click reaching Bob opens no
    // second card.
    M_MAP::enableInput();
    clickAt(300, 190);
    EXPECT_EQ(textOf(card.name), "Ann");
    EXPECT_FALSE(M_MAN::man(1).clicked);
    zest::setUserFolder("");
    shell::debugFlags().is_gamelog = false;
}

TEST_F(PersonReactionsTest, AFarmerWhoLacksSomethingSpeaksWithAnUnhappyFace) {
    // The shortage has to be there before `twoPeople`, whose refreshes rate the opinions; until
    // another refresh Bob would stay happy.
    cityEconomy().allOk = false;
    cityEconomy().foodLevel = 0;
    twoPeople();
    clickAt(300, 190);
    ASSERT_TRUE(shell::isWindowOpen(shell::WindowId::M_MAN_INFO));
    EXPECT_EQ(nodeName(M_MAN_INFO::card().face), "face_bob_u");
    EXPECT_EQ(played("man_click_"), 1);
}

// The horse is told by its key and the spectator by its man_type, so the two cases take different
// ways to the same result.
TEST_F(PersonReactionsTest, HorsesAndSpectatorsShowTheirNameButOpenNothing) {
    people("man_other_horse_1 = person{} fan = person{ man_type = 'specstadium' }");
    for (const char* key : {"man_other_horse_1", "fan"}) {
        SCOPED_TRACE(key);
        load({key});
        M_MAN::refresh(0);
        for (int f = 0; f < 6; ++f) inputAt(100, 190);
        EXPECT_TRUE(M_MAN::man(0).nameShown);
        clickAt(100, 190);
        EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::M_MAN_INFO));
        EXPECT_FALSE(M_MAN::man(0).clicked);
        EXPECT_EQ(played("man_click_"), 0);
        // Takes the label down at once; otherwise it would still be up and hold back the name of
        // the next person.
        M_MAP::disableInput();
    }
}

TEST_F(PersonReactionsTest, ABuildingTakesNoClickWhileTheCardAppears) {
    shell::playerProfile().is_map_build[0] = true;
    loadCity();
    twoPeople();
    clickAt(100, 190);
    ASSERT_TRUE(M_MAN_INFO::isAppearing());
    // Press and release are made by hand because `clickAt` would also step the persons. With
    // `taken` false nothing but the appearing card keeps the click from the mill.
    platform->mouseX = 150;
    platform->keys[1] = true;
    zest::updateInput();
    platform->keys[1] = false;
    zest::updateInput();
    bool taken = false;
    handleBuildingInput(taken);
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A32_BUILD_INFO));
}

TEST_F(PersonReactionsTest, EveryMarkerGoesAtTheCloseAlsoOfAPersonHiddenMeanwhile) {
    twoPeople();
    clickAt(100, 190);
    ASSERT_TRUE(shell::isWindowOpen(shell::WindowId::M_MAN_INFO));
    // Marks Bob without a click and hides him, so the close has to clear the markers of all
    // persons, not just of the visible one that was clicked.
    M_MAN::man(1).clicked = true;
    M_MAN::man(1).visible = false;
    M_MAN_INFO::beginClose();
    const shell::DialogHandlers h = shell::dialogHandlers(shell::WindowId::M_MAN_INFO);
    // Drawing advances the closing effect, and the frame handler ends the window once it has run.
    // The window may be gone after the handler, hence the check. The wait is bounded at 20 frames.
    for (int f = 0; f < 20 && shell::isWindowOpen(shell::WindowId::M_MAN_INFO); ++f) {
        h.frame();
        if (M_MAN_INFO::dialog().window) zest::drawNode(M_MAN_INFO::dialog().window);
    }
    ASSERT_FALSE(shell::isWindowOpen(shell::WindowId::M_MAN_INFO));
    EXPECT_FALSE(M_MAN::man(0).clicked);
    EXPECT_FALSE(M_MAN::man(1).clicked);
}

}  // namespace
}  // namespace city
