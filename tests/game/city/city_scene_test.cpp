/*
 * Drives the city scene through its own passes and compares what happened with exact lists. A test
 * writes the people file and installs hooks first, then build() runs init and open, because the
 * people are loaded and their load hooks run inside init. After that sceneFrame() runs update
 * (input), frame (time) and render, while framesOf16() runs frame alone to time the sounds.
 * Objects, people and sound callbacks are replaced by lambdas that append to logs, so order and
 * count show up as plain strings. The scene's state, hooks and the player profile are reached
 * through static calls, which is why tests put back what they change.
 */
#include "city/city_scene.h"

#include <lauxlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/wiring.h"
#include "city/city_economy.h"
#include "city/city_hooks.h"
#include "city/depth_draw_list.h"
#include "city/landscape.h"
#include "city/people.h"
#include "city_windows/a31_view.h"
#include "game/frontend/awaiting_award.h"
#include "game/level_windows/tips_fixture.h"
#include "named_node.h"
#include "shell/content_errors.h"
#include "shell/dialog.h"
#include "shell/intersect_areas.h"
#include "shell/player_profile.h"
#include "shell/timers.h"
#include "shell/trophy_ids.h"
#include "support/temp_dir.h"
#include "z_core.h"

namespace city {
namespace {

using level_windows::testing_windows::TipsTest;

// Two one-shot sounds (the first every 3000 ms, the second hardly ever), the
// loops' on and off times, and empty surf tables.
const char* const kCommon = R"lua(
m_common = {
    num_ambient_sounds = 2,
    ambient_sound_name = { "one", "two" },
    ambient_sound_time = { { 3000, 3001 }, { 100000, 100001 } },
    ambient_sound_river_play_time = { 5000, 5001 },
    ambient_sound_river_stop_time = { 2000, 2001 },
    ambient_sound_wind_play_time = { 4000, 4001 },
    ambient_sound_wind_stop_time = { 3000, 3001 },
    effect_river_surflight_1 = {}, effect_river_surfdark_1 = {},
    effect_river_surflight_2 = {}, effect_river_surfdark_2 = {},
}
)lua";

// The hidden sequence's five areas, 20 x 20 at (100 i, 100).
const char* const kAreas = R"lua(
map = {}
for i = 1, 5 do
    map["s_step_" .. i] = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 100 * i, 100, 20, 20 } } }
end
)lua";

// Fixture with a scene on a temporary data folder. `sounds` and `reacted` are running logs in call
// order, so a test clears them just before the step it wants to look at.
class CitySceneTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        useTables(kCommon);
        // A default people file with an empty list, so a test that does not care about people gets
        // a city without them.
        writePeople("simul_icons_max = 8 simul_per_icons_max = 30 different_man = {}");
        dir.write("intersects.lua", kAreas);
        useTexts("dir_gamedata = '" + dir.path() + "' shared_config_dir = '" + dir.path() + "/'");
        shell::loadIntersectAreas();
        SceneSounds s;
        // Each sound call becomes one string of verb, name and number, such as "play one -1000",
        // so tests can compare or search plain text.
        s.play = [this](const std::string& n, int fade) {
            sounds.push_back("play " + n + " " + std::to_string(fade));
        };
        // A panned start is noted with its pan instead of a fade, as in "pan
        // city_ambient_river_loop 70"; the verb keeps it apart from an ordinary play.
        s.playPanned = [this](const std::string& n, int pan) {
            sounds.push_back("pan " + n + " " + std::to_string(pan));
        };
        s.stop = [this](const std::string& n, int fade) {
            sounds.push_back("stop " + n + " " + std::to_string(fade));
        };
        M_MAP::setSounds(s);
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they must be taken out of the scene before the
        // fixture is destroyed; a later sound would otherwise call into a dead object.
        M_MAP::setSounds({});
        TipsTest::TearDown();
    }

    // Replaces the people file as a whole. It has to be called before the scene is built, since a
    // later change is not seen until the next init.
    void writePeople(const std::string& text) { dir.write("m_map/m_man.lua", text); }

    // Builds the scene, opens it and forgets the start-up sounds.
    void build() {
        M_MAP::init();
        M_MAP::open();
        // init itself starts the river loop, so without this every list of expected sounds would
        // begin with that entry.
        sounds.clear();
    }
    // One frame of the scene's passes with these keys held.
    void sceneFrame(std::initializer_list<int> held = {}) {
        // The keys are set before the passes run so that this frame's input step sees them.
        // Calling with no keys is how a button held in the previous frame is let go.
        keys(held);
        shell::updateFrameTick();
        // With the map window closed none of the scene's passes run, which is what lets a test
        // show that a closed city stands still.
        if (!shell::isWindowOpen(shell::WindowId::M_MAP)) return;
        M_MAP::update();
        M_MAP::frame();
        M_MAP::render();
    }
    // A click at (x, y) through the scene's passes.
    void clickMap(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
        // Button 1 is down for one frame and up for the next, so two clicks in a row are two
        // separate presses and not one long hold.
        sceneFrame({1});
        sceneFrame();
    }
    // Steady 16 ms frames; the sounds each frame played, by frame number
    // (1-based).
    std::vector<std::string> framesOf16(int count, int& at, const std::string& wanted) {
        // Only frame() runs here, so input and drawing play no part in the timing. `at` receives
        // the first frame on which `wanted` was played and stays -1 if it never was.
        setFrameMs(16);
        at = -1;
        std::vector<std::string> all;
        for (int i = 1; i <= count; ++i) {
            // Emptied on every frame, so after the call `sounds` holds just the last frame's
            // entries; the whole run is in the returned list.
            sounds.clear();
            M_MAP::frame();
            for (const std::string& s : sounds) {
                all.push_back(s);
                if (at < 0 && s == wanted) at = i;
            }
        }
        return all;
    }
    // The engine's step is a float in seconds, and turning it back into whole milliseconds
    // truncates. If the rounded value falls just short, the result would be ms - 1, so it is
    // nudged up by the smallest float step until truncation gives ms again. The closing assertion
    // checks that the engine reads the same number.
    void setFrameMs(int ms) {
        float d = static_cast<float>(ms) / 1000.0f;
        while (static_cast<int>(d * 1000.0f) < ms) d = std::nextafter(d, 1.0f);
        platform->frameDelta = d;
        ASSERT_EQ(zest::getFrameDeltaMs(), ms);
    }

    // Stub objects that take the mouse when `takes` says so and note what
    // they did.
    void stubObjects(const std::vector<std::string>& takers) {
        // A factory: stub(name) returns the hook to install. The hook copies `takers` and `name`,
        // because it is called long after stubObjects() has returned.
        auto stub = [this, takers](const std::string& name) {
            return [this, takers, name] {
                // The stub looks at the flag itself, as a hook is called even when the mouse is
                // already taken. The " ignored" entry therefore means called too late, while a
                // missing entry means not called at all.
                if (M_MAP::mouseTaken()) {
                    reacted.push_back(name + " ignored");
                    return;
                }
                reacted.push_back(name);
                for (const std::string& t : takers)
                    if (t == name) M_MAP::takeMouse();
            };
        };
        M_MAP::hooks(CityObject::Bubbles).input = stub("bubbles");
        M_MAP::hooks(CityObject::Castle).input = stub("castle");
        // People share one hook that gets the index, so the stub is made and run on the spot for
        // that person.
        M_MAP::peopleHooks().input = [stub](int i) { stub("person " + std::to_string(i))(); };
        M_MAP::hooks(CityObject::Slots).input = stub("slots");
        M_MAP::hooks(CityObject::Museum).input = stub("museum");
        M_MAP::hooks(CityObject::Houses).input = stub("houses");
    }

    testing_support::TempDir dir;
    std::vector<std::string> sounds;
    std::vector<std::string> reacted;
};

// Every hook of every object notes "<object> <pass>" in `order`.
void noteAllHooks(std::vector<std::string>& order) {
    const std::pair<CityObject, const char*> objects[] = {
        {CityObject::Trees, "trees"},
        {CityObject::Houses, "houses"},
        {CityObject::Museum, "museum"},
        {CityObject::Castle, "castle"},
        {CityObject::Slots, "slots"},
        {CityObject::Bubbles, "bubbles"},
        {CityObject::CastleFireworks, "fireworks"},
        {CityObject::Festival, "festival"},
    };
    // The input hooks are left out here; stubObjects() covers those.
    for (const auto& o : objects) {
        ObjectHooks& h = M_MAP::hooks(o.first);
        const std::string name = o.second;
        // `order` is held by reference and must outlive every pass that runs these hooks. The pass
        // name is a string literal, so keeping the bare pointer is enough.
        auto note = [&order, name](const char* pass) {
            return [&order, name, pass] { order.push_back(name + " " + pass); };
        };
        h.load = note("load");
        h.afterLoad = note("afterLoad");
        h.resetForProfile = note("reset");
        h.frame = note("frame");
        h.render = note("render");
        h.renderOver = note("over");
        h.renderHover = note("hover");
    }
    PeopleHooks& p = M_MAP::peopleHooks();
    // A person's load hook also gets the key and the Lua table; only the index matters for the
    // order.
    p.load = [&order](int i, const std::string&, const zest::Lua::StackValue&) {
        order.push_back("person " + std::to_string(i) + " load");
    };
    p.resetForProfile = [&order](int i) {
        order.push_back("person " + std::to_string(i) + " reset");
    };
    p.frame = [&order](int i) { order.push_back("person " + std::to_string(i) + " frame"); };
    p.render = [&order](int i) { order.push_back("person " + std::to_string(i) + " render"); };
}

// The passes do not share one order. Bubbles load last among the objects and come third in the
// frame pass, yet are drawn after the people, and the houses get a second load step only once the
// slots have loaded. The festival and fireworks load first but draw last, in the opposite order.
TEST_F(CitySceneTest, EachPassDrivesTheObjectsInItsOwnOrder) {
    writePeople("different_man = { 'anna' } anna = {}");
    std::vector<std::string> order;
    // Installed before init, because the load pass runs inside it.
    noteAllHooks(order);
    shell::playerProfile().men = 7;
    M_MAP::init();
    EXPECT_EQ(order,
              (std::vector<std::string>{"fireworks load", "festival load", "trees load",
                                        "houses load", "museum load", "castle load", "slots load",
                                        "houses afterLoad", "bubbles load", "person 0 load"}));
    EXPECT_EQ(cityEconomy().population, 7) << "the economy recomputed from the profile";

    order.clear();
    M_MAP::frame();
    EXPECT_EQ(order,
              (std::vector<std::string>{"trees frame", "houses frame", "bubbles frame",
                                        "museum frame", "castle frame", "slots frame",
                                        "person 0 frame", "fireworks frame", "festival frame"}));
    order.clear();
    M_MAP::render();
    EXPECT_EQ(order,
              (std::vector<std::string>{"trees render", "houses render", "museum render",
                                        "castle render", "slots render", "person 0 render",
                                        "bubbles render", "festival over", "fireworks over"}));
    order.clear();
    // Every object has a hover hook noted, but this pass runs the houses' alone.
    M_MAP::renderHovers();
    EXPECT_EQ(order, std::vector<std::string>{"houses hover"});
    order.clear();
    // Changed before the reset so that the population of 9 can only come from the economy being
    // computed again; init had left it at 7.
    shell::playerProfile().men = 9;
    M_MAP::resetForProfile();
    EXPECT_EQ(order, (std::vector<std::string>{"houses reset", "slots reset", "person 0 reset",
                                               "museum reset", "castle reset", "bubbles reset",
                                               "festival reset"}));  // the fireworks go on
    EXPECT_EQ(cityEconomy().population, 9);
    // The profile is shared between tests, so the count is put back.
    shell::playerProfile().men = 0;
}

TEST_F(CitySceneTest, ObjectsAreAskedInTheirOrderAndTheFirstUnderTheMouseTakesIt) {
    writePeople("different_man = { 'anna', 'bert' } anna = {} bert = {}");
    build();
    struct Case {
        std::vector<std::string> takers;
        std::vector<std::string> reacted;
    };
    // Every hook is called in every case; a taker only changes what those after it see. In the
    // third case person 1 takes the mouse, so the slots are ignored although they would take it
    // too. The houses come last, so their taking it gives the same list as nobody taking it.
    const Case cases[] = {
        {{}, {"bubbles", "castle", "person 0", "person 1", "slots", "museum", "houses"}},
        {{"bubbles", "castle"},
         {"bubbles", "castle ignored", "person 0 ignored", "person 1 ignored", "slots ignored",
          "museum ignored", "houses ignored"}},
        {{"person 1", "slots"},
         {"bubbles", "castle", "person 0", "person 1", "slots ignored", "museum ignored",
          "houses ignored"}},
        {{"houses"}, {"bubbles", "castle", "person 0", "person 1", "slots", "museum", "houses"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takers.empty() ? "nobody" : c.takers.front());
        stubObjects(c.takers);
        reacted.clear();
        // The input step clears the taken flag left by the previous case; without that even the
        // bubbles would be noted as ignored.
        sceneFrame();
        EXPECT_EQ(reacted, c.reacted);
    }
}

TEST_F(CitySceneTest, WhileTheTipExplainsTheMessagesOnlyTheBubblesTakeInput) {
    build();
    stubObjects({"bubbles"});
    for (int tip : {74, 76}) {
        SCOPED_TRACE(tip);
        level_windows::showTip(tip);
        EXPECT_FALSE(M_MAP::state().inputEnabled);  // the tip window switched it off
        reacted.clear();
        sceneFrame();
        // The others are not called at all, or they would have left " ignored" entries behind.
        EXPECT_EQ(reacted, std::vector<std::string>{"bubbles"});
        EXPECT_TRUE(M_MAP::mouseTaken());
        closeByEscape();
    }
}

// A hold drops every caption and lit hover as it begins, so none stays up
// frozen under the pointer while the city does not answer it.
TEST_F(CitySceneTest, NoObjectTakesInputWhileTheMapIsHeldAndTheHoldDropsTheCaptions) {
    build();
    stubObjects({});
    // The houses' clearHover stands for the lit hovers; counting its calls shows whether the hold
    // drops them once or on every frame.
    int dropped = 0;
    M_MAP::hooks(CityObject::Houses).clearHover = [&dropped] { ++dropped; };
    shell::Dialog question(shell::WindowId::A10_EXIT);
    // The mouse on the panel of a window over the city, as the view's small
    // panel says through the city's hook.
    static bool onPanel = false;
    // These hooks replace the program's whole set for the test. `onPanel` is static so that
    // lambdas without captures can read and set it, and mapOpenToTips answers true so that a
    // queued map tip counts as due.
    CityHooks hooks;
    hooks.pointerOnPanel = [] { return onPanel; };
    hooks.mapOpenToTips = [] { return true; };
    setCityHooks(hooks);
    struct Case {
        const char* what;
        std::function<void()> hold, release;
    };
    // Each case pairs a way to hold the city with the step that undoes exactly that, so the same
    // checks run for all of them and no hold leaks into the next case.
    const Case cases[] = {
        {"input off", [] { M_MAP::disableInput(); }, [] { M_MAP::enableInput(); }},
        {"a question over the city, which leaves the input on",
         [&question] { shell::openDialog(question); }, [&question] { shell::closeNow(question); }},
        {"the mouse on a panel over the city, which leaves the input on", [] { onPanel = true; },
         [] { onPanel = false; }},
        {"a trophy queued for the city map",
         [] { frontend::testing_trophies::awaitAward(shell::TrophyContext::CityMap); },
         [] { frontend::testing_trophies::clearAwards(); }},
        {"a tip of the map due",
         [] { level_windows::TipManager::offerTip(2, level_windows::TipContextCityMap); },
         [] { level_windows::TipManager::clearQueue(); }},
        {"the tip window open",
         [] {
             // Showing a tip switches the input off, so it is switched on again; the open window
             // is then the only thing that can hold the city.
             level_windows::showTip(2);
             M_MAP::enableInput();
         },
         [this] { closeByEscape(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lit by hand before each hold, so that finding it off afterwards proves the hold dropped
        // it.
        M_MAP::state().personLabelShown = true;
        dropped = 0;
        c.hold();
        reacted.clear();
        M_MAP::state().mouseTaken = true;
        sceneFrame();
        EXPECT_TRUE(reacted.empty());
        EXPECT_TRUE(M_MAP::mouseTaken());  // the input step did not even start
        EXPECT_FALSE(M_MAP::state().personLabelShown);
        // A second held frame: a drop repeated on every frame would make the count 2.
        sceneFrame();
        EXPECT_EQ(dropped, 1) << "once, as the hold began";
        c.release();
        // Done for every case, whatever state the release left the input in, so the next frame
        // depends only on the hold being over.
        M_MAP::enableInput();
        sceneFrame();
        EXPECT_FALSE(reacted.empty());
    }
    app::wireSubsystems();  // the program's own hooks, which outlive the reset
}

// The city waits only for a tip the map would show now: one of another
// screen (the wall's tip left queued as the wall was left) or one of the map
// while a window stands over it (the view) shows only later, elsewhere or
// after the window, and a click on the city meanwhile is answered.
TEST_F(CitySceneTest, OnlyATipTheMapWouldShowNowHoldsTheCity) {
    namespace lw = level_windows;
    build();
    stubObjects({});
    static bool mapOpenToTips = false;
    // Here the map's readiness for tips varies by case, through a static flag that the plain
    // lambda can read.
    CityHooks hooks;
    hooks.mapOpenToTips = [] { return mapOpenToTips; };
    setCityHooks(hooks);
    struct Case {
        const char* what;
        lw::TipContext context;
        bool mapOpen;
        bool held;
    };
    const Case cases[] = {
        {"a map tip, the map clear", lw::TipContextCityMap, true, true},
        {"a map tip, a window over the map", lw::TipContextCityMap, false, false},
        {"a wall tip", lw::TipContextHeroWall, true, false},
        {"a level tip", lw::TipContextLevel, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lw::TipManager::offerTip(2, c.context);
        // Makes sure the tip really is queued, so an answering city cannot be explained by an
        // empty queue.
        ASSERT_TRUE(lw::TipManager::hasPendingTip(c.context));
        mapOpenToTips = c.mapOpen;
        reacted.clear();
        sceneFrame();
        // The stubs note every call, so an empty log means held. A map tip holds the city only
        // while mapOpenToTips says true; wall and level tips do not, even then.
        EXPECT_EQ(reacted.empty(), c.held);
        lw::TipManager::clearQueue();
    }
    mapOpenToTips = false;
    app::wireSubsystems();  // the program's own hooks, which outlive the reset
}

TEST_F(CitySceneTest, DisablingInputHidesTheLabelAndEveryPersonsHoverAtOnce) {
    writePeople("different_man = { 'anna', 'bert' } anna = {} bert = {}");
    build();
    std::vector<int> cleared;
    M_MAP::peopleHooks().clearHover = [&cleared](int i) { cleared.push_back(i); };
    M_MAP::state().personLabelShown = true;
    // No frame runs between this call and the checks, so the label, the text and both persons'
    // hovers must be dropped inside disableInput() itself.
    M_MAP::disableInput();
    EXPECT_FALSE(M_MAP::state().personLabelShown);
    EXPECT_FALSE(M_MAP::state().hoverTexts.isShown());
    EXPECT_FALSE(M_MAP::state().inputEnabled);
    EXPECT_EQ(cleared, (std::vector<int>{0, 1}));
}

TEST_F(CitySceneTest, ThePeopleFileGivesTheIconLimitsAndOneTablePerPerson) {
    writePeople(
        "simul_icons_max = 8 simul_per_icons_max = 30 "
        "different_man = { 'anna', 'bert' } anna = { age = 31 } bert = { age = 45 }");
    std::vector<int> ages;
    std::vector<std::string> keys;
    // The key comes from different_man and names the global table handed over with it: 'anna'
    // leads to anna = { age = 31 }.
    M_MAP::peopleHooks().load = [&](int, const std::string& key, const zest::Lua::StackValue& t) {
        keys.push_back(key);
        ages.push_back(t["age"].toInt());
    };
    build();
    EXPECT_EQ(M_MAP::peopleCount(), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{"anna", "bert"}));
    EXPECT_EQ(ages, (std::vector<int>{31, 45}));
    EXPECT_EQ(M_MAP::state().simulIconsMax, 8);
    EXPECT_EQ(M_MAP::state().simulPerIconsMax, 30);
    EXPECT_TRUE(M_MAP::state().moodIconsEnabled);
}

TEST_F(CitySceneTest, ThePeopleComeOnTheMapAtInitAndTheEconomyCountsThemForItsIcons) {
    writePeople(R"(
        simul_icons_max = 8 simul_per_icons_max = 100 icon_time = { 10, 20 }
        different_man = { 'anna', 'bert', 'cleo' }
        local function person(t)
            t.start_pos_rect = { 0, 0, 1, 1 }
            t.ver_modes = { 1 }
            t.mode_1 = { step_1 = { type = 'step_pause', pause = { 100, 101 } } }
            return t
        end
        anna = person{ add_term = {} }
        bert = person{ add_term = { { { 'mantotal', 1000 } } } }
        cleo = person{ add_term = { { { 'mantotal', 0 } } } })");
    build();
    // Anna has no condition and is on the map. Bert's 'mantotal' of 1000 keeps him off it, while
    // Cleo's of 0 is already met.
    EXPECT_TRUE(M_MAN::man(0).visible);
    EXPECT_FALSE(M_MAN::man(1).visible);
    EXPECT_TRUE(M_MAN::man(2).visible);
    // No frame has run yet, so her one listed mode was started by init.
    EXPECT_EQ(M_MAN::man(2).modeName, "mode_1");
    // Two of the three listed people are visible, and the limit follows them, well below
    // simul_icons_max of 8. The economy and the scene must hold the same number.
    EXPECT_EQ(economyPeople().moodIconLimit, 2);
    EXPECT_EQ(M_MAP::state().moodIconLimit, 2);
}

TEST_F(CitySceneTest, AListOfMoreThanTwoHundredPeopleKeepsTheFirstTwoHundred) {
    // The file defines no tables p1 to p201; the names alone are enough for the list to be counted
    // and cut.
    writePeople("different_man = {} for i = 1, 201 do different_man[i] = 'p' .. i end");
    int loaded = 0;
    M_MAP::peopleHooks().load = [&loaded](int, const std::string&, const zest::Lua::StackValue&) {
        ++loaded;
    };
    build();
    EXPECT_EQ(M_MAP::peopleCount(), kMaxPeople);
    EXPECT_EQ(loaded, kMaxPeople);
    // The log gives the full length of the list, not the number kept.
    EXPECT_TRUE(platform->logged("201 people"));
}

// A people file that is missing or does not run is logged, with the file,
// its first error's line and Lua's words, and the game goes on: the city has
// the people the file listed before it broke, none when it listed none.
TEST_F(CitySceneTest, AMissingOrBrokenPeopleFileIsLoggedAndTheCityHasWhatItSet) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        const char* logged;
        int people;
    };
    const Case cases[] = {
        {"missing", nullptr, "]. error: cannot open ", 0},
        {"not loading", "simul_icons_max = 8\nthis is no Lua", ":2: '=' expected near 'is'", 0},
        {"breaking after its list",
         "different_man = { 'anna', 'bert' } anna = {} bert = {}\nerror('no more')", ":2: no more",
         2},
    };
    const std::string file = dir.file("m_map/m_man.lua");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform->logLines.clear();
        // SetUp already wrote a valid file, so it has to go before the missing case can be
        // missing.
        std::remove(file.c_str());
        if (c.text) writePeople(c.text);
        build();
        EXPECT_EQ(M_MAP::peopleCount(), c.people);
        EXPECT_EQ(M_MAP::state().simulIconsMax, 0);
        EXPECT_TRUE(platform->logged("| Error     | can't do lua file [" + file + "]. error: "));
        EXPECT_TRUE(platform->logged(c.logged));
        EXPECT_FALSE(shell::gameFailed());
        EXPECT_FALSE(platform->logged("Critical"));
        // Closed so that the next case builds and opens the scene afresh.
        M_MAP::close();
    }
}

TEST_F(CitySceneTest, AOneShotSoundPlaysOnTheFrameItsPauseIsExceeded) {
    build();
    int at = -1;
    // The 200 frames make 3200 ms, far short of the second sound's 100000. The first one's range
    // of 3000 to 3001 fixes the frame, since 3008 is past both ends and 2992 is past neither.
    framesOf16(200, at, "play one -1000");
    EXPECT_EQ(at, 188);  // 188 x 16 = 3008 > 3000; 187 x 16 = 2992
}

TEST_F(CitySceneTest, TheRiverStartsWithTheCityAndTheWindAfterItsPause) {
    // Plain init instead of build(), which would throw away the very sound expected here.
    M_MAP::init();
    EXPECT_EQ(sounds, std::vector<std::string>{"pan city_ambient_river_loop 70"});
    EXPECT_TRUE(M_MAP::state().riverPlaying);
    EXPECT_FALSE(M_MAP::state().windPlaying);
}

TEST_F(CitySceneTest, AfterCloseAndOpenTheRiverComesAtOnceAndTheWindWaitsAFullPause) {
    build();
    int at = -1;
    framesOf16(50, at, "");  // 800 ms: the one-shot timer has gathered time
    const int gathered = M_MAP::state().ambient.sound(0).elapsedMs;
    EXPECT_EQ(gathered, 800);
    M_MAP::close();
    // Closing stops both loops, even the wind, which was still waiting. The list holds nothing
    // else because the last of the 50 frames played no sound.
    EXPECT_EQ(sounds, (std::vector<std::string>{"stop city_ambient_river_loop -1000",
                                                "stop city_ambient_wind_loop -1000"}));
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::M_MAP));
    M_MAP::open();
    EXPECT_EQ(M_MAP::state().ambient.sound(0).elapsedMs, gathered);  // kept across close and open

    const std::vector<std::string> first = framesOf16(1, at, "pan city_ambient_river_loop 70");
    EXPECT_EQ(at, 1);
    framesOf16(200, at, "play city_ambient_wind_loop 2000");
    EXPECT_EQ(at, 188 - 1);  // 3000 ms of stop time from the reopening, one frame already run
    // The one-shot went on from where it stood.
    EXPECT_GT(M_MAP::state().ambient.sound(0).elapsedMs, 0);
}

TEST_F(CitySceneTest, TheLoopsComeAndGoOnTheirTimes) {
    build();
    int at = -1;
    // A loop ending on its own time passes 2000, while closing the scene passes -1000, so the text
    // tells the two stops apart.
    framesOf16(320, at, "stop city_ambient_river_loop 2000");
    EXPECT_EQ(at, 313);  // 313 x 16 = 5008 > 5000
    EXPECT_FALSE(M_MAP::state().riverPlaying);
}

TEST_F(CitySceneTest, TheHiddenSequenceOpensTheFinalWindowOnce) {
    build();
    // The view has to be open, as clicks on the areas count only then.
    city_windows::A31_VIEW::open(city_windows::ViewEntrance::MainMenu);
    // Clicks at 105, 205, 305, 405 and 505, each inside its own 20 x 20 area.
    for (int i = 1; i <= 5; ++i) clickMap(100.f * i + 5, 105);
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A47_FINAL));
    // The fifth right click sets the count back to 0 as it opens the window.
    EXPECT_EQ(M_MAP::state().stepCount, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play g_hero_rank_1 -1000"), 1);
}

TEST_F(CitySceneTest, AWrongClickRestartsTheSequence) {
    build();
    shell::openWindow(shell::WindowId::A31_VIEW);
    struct Case {
        const char* what;
        std::vector<int> areas;  // 0: elsewhere
        int count;
    };
    // A click out of turn counts as wrong even on one of the areas: after 1, 2, 3, 4 the third
    // area drops the count to 0. The wrong click itself is not remembered, so 1, elsewhere, 1 ends
    // at 1.
    const Case cases[] = {
        {"the second area first", {2}, 0},
        {"two right, one wrong", {1, 2, 0}, 0},
        {"a wrong click, then the first", {1, 0, 1}, 1},
        {"four right", {1, 2, 3, 4}, 4},
        {"four right and a wrong fifth", {1, 2, 3, 4, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set by hand, since a case may leave a count behind that the next would build on.
        M_MAP::state().stepCount = 0;
        // Area 0 becomes a click at (700, 600), clear of the areas, which end at x 520 and y 120.
        for (int a : c.areas) clickMap(a ? 100.f * a + 5 : 700.f, a ? 105.f : 600.f);
        EXPECT_EQ(M_MAP::state().stepCount, c.count);
    }
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A47_FINAL));
}

TEST_F(CitySceneTest, ClicksWithTheViewWindowClosedNeitherCountNorReset) {
    build();
    shell::openWindow(shell::WindowId::A31_VIEW);
    clickMap(105, 105);
    clickMap(205, 105);
    shell::closeWindow(shell::WindowId::A31_VIEW);
    // With the view open, this click would set the count to 0 and the next would then be out of
    // turn; the count staying at 2 shows that neither was looked at.
    clickMap(700, 600);
    clickMap(305, 105);
    EXPECT_EQ(M_MAP::state().stepCount, 2);
}

using city_testing::NamedNode;

TEST_F(CitySceneTest, TheMountainAndTheBridgeSortAmongTheCitysNodes) {
    useTexts(R"lua(
IMAGES = IMAGES or {}
NODES = NODES or {}
for _, n in ipairs({ "m_back_1", "m_water_back", "m_river_coast_1", "m_well_water_1" }) do
    NODES[n] = { type = 0, node_data = { x = 0, y = 700, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
NODES.m_mountain = { type = 0, node_data = { x = 0, y = 200, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.m_bridge = { type = 0, node_data = { x = 0, y = 400, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)lua");
    build();
    std::vector<std::string> drawn;
    const M_LANDSCAPE::Nodes& n = M_LANDSCAPE::nodes();
    // The landscape's own nodes get a child that notes their drawing.
    const std::pair<zest::NodePtr, const char*> marks[] = {
        {n.waterBack, "water"},   {n.back, "back"},         {n.riverCoast[0], "coast"},
        {n.wellWater[0], "well"}, {n.mountain, "mountain"}, {n.bridge, "bridge"},
    };
    // A child is drawn along with its parent, so its entry marks the moment the landscape's own
    // node is drawn.
    for (const auto& m : marks)
        m.first->addChild(std::make_shared<NamedNode>(m.second, &drawn), false);
    // Slots on rows 100, 300 and 500 lie around the mountain at 200 and the bridge at 400, so the
    // expected list alternates.
    M_MAP::hooks(CityObject::Slots).render = [&drawn] {
        for (float y : {100.f, 300.f, 500.f}) {
            auto node = std::make_shared<NamedNode>("slot " + std::to_string(int(y)), &drawn);
            node->setPosition(0, y, false);
            depthDrawList().addAtNodeY(node);
        }
    };
    // Nothing here flushes the depth list, so render() must do it. Water, back, coast and well
    // come first despite their y of 700, as they are not sorted by row.
    M_MAP::render();
    EXPECT_EQ(drawn, (std::vector<std::string>{"water", "back", "coast", "well", "slot 100",
                                               "mountain", "slot 300", "bridge", "slot 500"}));
    // Removes the node tables so that later tests do not build a landscape from them.
    useTexts("NODES = nil IMAGES = nil");
}

TEST_F(CitySceneTest, TheSurfStandsWhileTheSceneIsClosedAndSpawnersDrawTheirOwnNumbers) {
    useTexts(R"lua(
NODES = NODES or {}
NODES.t_surf_1 = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
FX.t_blink_1 = { stopflags = 1, lifetime = 100000 }
)lua");
    useTables(R"lua(
local function surf(low, high)
    return { node = "t_surf", num_nodes = 1, fx = "t_blink", num_fx = 1, min_surfs = low,
             max_surfs = high, min_surfs_time = 100, max_surfs_time = 5000, min_surfs_ver = 1,
             max_surfs_ver = 2, min_surfs_ver_time = 100, max_surfs_ver_time = 5000,
             num_every_time = 1, common_time = 0,
             intersect_rect = { start = { 0, 0, 100, 100 }, endd = { 0, 0, 100, 100 } } }
end
-- The light surfs spawn one on every tick up to 100; the dark ones draw
-- ceilings from 2 to 39.
m_common.effect_river_surflight_1 = surf(100, 101)
m_common.effect_river_surflight_2 = surf(100, 101)
m_common.effect_river_surfdark_1 = surf(2, 40)
m_common.effect_river_surfdark_2 = surf(2, 40)
)lua");
    build();
    const int ceilings[3] = {M_LANDSCAPE::spawner(1).ceiling(), M_LANDSCAPE::spawner(2).ceiling(),
                             M_LANDSCAPE::spawner(3).ceiling()};
    // Fails only when all three ceilings are equal; two of them may well agree.
    EXPECT_FALSE(ceilings[0] == ceilings[1] && ceilings[1] == ceilings[2]);

    // Ten frames spawn far fewer than the light surfs' ceiling of 100, which leaves room for the
    // count to grow again after the reopening.
    setFrameMs(40);
    for (int i = 0; i < 10; ++i) sceneFrame();
    const int live = M_LANDSCAPE::spawner(0).usedSlots();
    EXPECT_GT(live, 0);
    M_MAP::close();
    for (int i = 0; i < 10; ++i) sceneFrame();  // the scene's passes do not run
    EXPECT_EQ(M_LANDSCAPE::spawner(0).usedSlots(), live);
    M_MAP::open();
    for (int i = 0; i < 10; ++i) sceneFrame();
    // Growth from the old count shows that the spawner went on with its surfs after the pause.
    EXPECT_GT(M_LANDSCAPE::spawner(0).usedSlots(), live);
    useTexts("NODES = nil");
}

}  // namespace
}  // namespace city
