// The hidden-object game on the wall of the wall tests: prometheus's slot 0
// at state 2 with a small game (objects of 2, 2, 1 and 5 parts; part 2 of
// object 2 behind hidden object 1; hidden object 4 only after 2), its hit
// areas and hover texts, the play button at (400, 650), the tube's slots
// down the right edge, every effect 100 ms long, and the names of the nodes
// made, the trophies checked and the tips let in recorded.
#pragma once

#include <boost/format.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/wall/wall_fixture.h"
#include "level_windows/a8_tips.h"
#include "shell/game_config.h"
#include "shell/hover_texts.h"
#include "support/counting_node.h"
#include "wall/game_ispy.h"
#include "wall/tube_ispy.h"
#include "z_log.h"
#include "z_userdir.h"

namespace wall {
namespace testing_ispy {

// FX, GUI and texts.a21_wall are extended, not created, so this must run after WallTest::SetUp has
// made them; IMAGES and NODES are made if absent. Each effect ends by its lifetime of 100. The
// help button's position matches the tube_ispy_help box in kIspyAreas. The gold text reaches Lua
// with its %1% untouched, since this string is not run through boost::format.
inline const char* const kIspyDescriptors = R"(
for _, name in ipairs({ "w_puzzle_button_dis", "w_puzzle_button_app", "w_ispy_hidden_cover",
                        "w_ispy_hidden_change_dis", "w_ispy_hidden_change_app", "w_ispy_part_fly_1",
                        "w_ispy_part_fly_2", "w_ispy_part_int_add", "w_ispy_object_full_app",
                        "w_ispy_slot_num_dis", "w_ispy_slot_done_app", "w_ispy_slot_object_cover",
                        "w_ispy_slot_object_uncover", "w_ispy_win_object", "nt_w_win_gold" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 80, height = 30,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("w_game_ispy_start", 0, 0)
button("w_tube_ispy_back", 900, 720)
button("w_tube_ispy_help", 900, 640)
IMAGES = IMAGES or {}
NODES = NODES or {}
local nd = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
IMAGES.w_test_bar = { name = "w_test_bar", tex = "w_test_bar", x = 0, y = 0, w = 120, h = 10 }
NODES.w_button_help_loading_1 = { type = 1, image = "w_test_bar", node_data = nd }
NODES.w_button_help_loading_2 = { type = 1, image = "w_test_bar", node_data = nd }
NODES.nt_w_ispy_slot_num = { type = 4, text = "", node_data = nd }
NODES.nt_w_ispy_win_gold = { type = 4, text = "", node_data = nd }
texts.a21_wall.ispy_win_gold = "+%1% gold"
)";

// Hidden objects 80 x 80 at (100 + 200 (n - 1), 300); parts 20 x 20, those
// of 1.2 and 2.1 on one spot, as those of 4.1 and 4.2; the tube's slots
// 100 x 80 at (900, 100 + 100 s).
inline const char* const kIspyTables = R"(
a21_wall.play_button_pos = { 400, 650 }
a21_wall.ispy_win_object_end_pos = { 400, 380 }
a21_wall.ispy_slot_pos = { { 900, 200 }, { 900, 300 }, { 900, 400 }, { 900, 500 } }
a21_wall.ispy_help_loading_time = { 100, 10000, 300, 400, 500, 600, 700, 800, 900, 1000 }
a21_wall.ispy_prometheus = { object_to_hidden = { 1, 2, 3, 4 }, hidden_depend = { 0, 0, 0, 2 },
                             num_parts = { 2, 2, 1, 5 },
                             part_depend = { { 0, 0 }, { 0, 1 }, { 0 }, { 0, 0, 0, 0, 0 } } }
g_interface = g_interface or {}
g_interface.ispy_gold_prometheus = 500
)";

// box takes a centre and a size and stores the top left corner: box(140, 100, 20, 20) gives the
// rect 130, 90, 20, 20. Part 2 of object 2 sits on the centre of hidden object 1, which covers it.
// The centres are repeated in partSpot, hiddenSpot and slotSpot, so a box moved here has to be
// moved there as well.
inline const char* const kIspyAreas = R"(
local function box(x, y, w, h)
    return { nr = 1, nc = 0, np = 0, sx = x, sy = y, rect = { { x - w / 2, y - h / 2, w, h } } }
end
a21_wall = { hero_slot = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { {-20, -20, 40, 40} } } }
local parts = { { { 100, 100 }, { 140, 100 } }, { { 140, 100 }, { 100, 300 } }, { { 220, 100 } },
                { { 180, 150 }, { 180, 150 }, { 260, 150 }, { 300, 150 }, { 340, 150 } } }
for _, hero in ipairs({ "prometheus", "athena", "cyclop", "heracles", "aphrodite" }) do
    for o, list in ipairs(parts) do
        for p, at in ipairs(list) do
            a21_wall["w_part_" .. hero .. "_" .. o .. "_" .. p] = box(at[1], at[2], 20, 20)
        end
    end
    for n = 1, 4 do a21_wall["w_hidden_" .. hero .. "_" .. n] = box(100 + 200 * (n - 1), 300, 80, 80) end
end
for s = 1, 4 do a21_wall["tube_ispy_slot_" .. s] = box(900, 100 + 100 * s, 100, 80) end
a21_wall.tube_ispy_help = box(900, 640, 80, 30)
)";

// Several texts share one area: a slot has an empty and a whole text, and the help button a ready
// and a loading one. Position alone cannot tell them apart; what counts is which names are in the
// manager, and the differing texts let a test see which one it got.
inline const char* const kIspyCoverTexts = R"(
covertext = { a21_wall = { default_node = "hover_caption_popup", default_intersect_group = "a21_wall",
                           default_time_wait = 100 } }
local t = covertext.a21_wall
for n = 1, 4 do
    t["hidden_prometheus_" .. n] = { intersect = "w_hidden_prometheus_" .. n, text = "h" .. n }
    t["slot_empty_" .. n] = { intersect = "tube_ispy_slot_" .. n, text = "empty" }
    t["slot_prometheus_" .. n] = { intersect = "tube_ispy_slot_" .. n, text = "whole" }
end
t.help_ready = { intersect = "tube_ispy_help", text = "ready" }
t.help_loading = { intersect = "tube_ispy_help", text = "loading" }
)";

struct TrophyChecks {
    // The list is a function static, so the trophy hook can reach it without capturing the
    // fixture. It outlives a single test, which is why SetUp clears it.
    static std::vector<std::pair<shell::TrophyId, shell::TrophyContext>>& list() {
        static std::vector<std::pair<shell::TrophyId, shell::TrophyContext>> l;
        return l;
    }
};

class IspyTest : public testing_wall::WallTest {
protected:
    // The base goes first, since the rest adds to the tables and hooks it sets up. The area and
    // text files must be written before the hover folder is pointed at them and the texts are
    // loaded.
    void SetUp() override {
        WallTest::SetUp();
        useTexts(kIspyDescriptors);
        useTables(kIspyTables);
        areas.write("intersects.lua", kIspyAreas);
        areas.write("covertext.lua", kIspyCoverTexts);
        hover_testing::useHoverAreas(areas.path() + "/");
        shell::loadCoverTexts();
        made.clear();
        // Every node the scene asks for is replaced by a counting one, and its name is noted in
        // order. Nodes of one name share one draw counter. The maker writes into this fixture, so
        // it must not be called after the fixture is gone.
        shell::setSceneNodeMaker([this](const std::string& name) {
            made.push_back(name);
            return std::make_shared<testing_support::CountingNode>(&draws[name]);
        });
        TrophyChecks::list().clear();
        // The current hooks are fetched, one is changed and all are set again, so those installed
        // by the base stay in force.
        WallHooks h = wallHooks();
        h.checkTrophy = [](shell::TrophyId id, shell::TrophyContext c) {
            TrophyChecks::list().emplace_back(id, c);
        };
        setWallHooks(h);
        // The folder has to exist and be the user folder before logging is switched on, so that
        // gameplay.log lands in it.
        gameLog.emplace();
        zest::setUserFolder(gameLog->path());
        shell::debugFlags().is_gamelog = true;
    }
    // This undoes SetUp backwards: logging stops and the user folder is reset before the temporary
    // folder is removed. The cheat flag is cleared too, as a test may have set it. The hover texts
    // are read once more after the base has finished, because SetUp had loaded this fixture's own.
    void TearDown() override {
        shell::debugFlags().is_gamelog = false;
        shell::debugFlags().is_cheats = false;
        zest::setUserFolder("");
        gameLog.reset();
        WallTest::TearDown();
        shell::loadCoverTexts();
    }

public:
    // The wall open on prometheus's slot with its scene built.
    void openScene(std::initializer_list<int> states = {2, 0, 0, 0, 0, 0, 0, 0}) {
        openWall(states, WallEntrance::MainMenu);
    }
    // Play pressed, then frames until the wall takes input again.
    void startGame() {
        idleFrame();  // the play button learns where it was drawn
        clickWall(400, 650);
        // Both conditions are needed: slotSpot gives fixed places, so clicks on the slots are only
        // right once the tube has stopped sliding.
        wallFramesUntil(
            [] { return wallInputEnabled() && W_TUBE_ISPY::state().slide.moving == false; });
    }
    void openAndStart() {
        openScene();
        startGame();
    }
    // Idle frames: flights and effects end.
    void settle(int frames = 12) {
        // Frames are counted and no effect is watched, so a longer lifetime in kIspyDescriptors
        // would need more frames here.
        for (int i = 0; i < frames; ++i) idleFrame();
    }
    // Object and part count from 0. Entries left out of the table are zero, so a part the object
    // does not have, such as partSpot(2, 1), gives (0, 0) and no error.
    static zest::PointF partSpot(int o, int p) {
        static const float spots[4][5][2] = {
            {{100, 100}, {140, 100}},
            {{140, 100}, {100, 300}},
            {{220, 100}},
            {{180, 150}, {180, 150}, {260, 150}, {300, 150}, {340, 150}}};
        return {spots[o][p][0], spots[o][p][1]};
    }
    // Some parts share a spot: clickPart(0, 1) and clickPart(1, 0) both click (140, 100), so the
    // game decides which part is found.
    void clickPart(int o, int p) {
        const zest::PointF at = partSpot(o, p);
        clickWall(at.x, at.y);
    }
    // n counts from 0: hiddenSpot(3) is (700, 300), the centre of hidden object 4.
    static zest::PointF hiddenSpot(int n) { return {100.f + 200 * n, 300}; }
    // s counts from 0, so slotSpot(2) is (900, 400), the slot that the areas call 3.
    static zest::PointF slotSpot(int s) { return {900, 200.f + 100 * s}; }
    // Every part of an object found and landed in its slot.
    void completeObject(int o) {
        // g refers to the live state, so parts found earlier are skipped. partFound is called
        // directly, because a click could not choose between parts on one spot, such as the first
        // two of object 4.
        const GameIspy& g = W_GAME_ISPY::state();
        for (int p = 0; p < g.numParts[o]; ++p)
            if (!g.parts[o][p].found) W_GAME_ISPY::partFound(o, p);
        settle();
    }
    // Object o lies in slot o, and one click picks it up. Letting go is a second click, made by
    // releaseOver, so nothing is held down in between.
    void carry(int o) { clickWall(slotSpot(o).x, slotSpot(o).y); }
    void releaseOver(zest::PointF at) { clickWall(at.x, at.y); }
    void releaseOverSlot1() { releaseOver(slotSpot(0)); }
    void releaseOverSlot3() { releaseOver(slotSpot(2)); }
    // (600, 600) lies in none of the boxes of kIspyAreas, so the object is dropped on neither a
    // slot nor a hidden object.
    void releaseInScene() { releaseOver({600, 600}); }
    void pressEscape() { escapeWall(); }
    // The key goes down and up again before the frame is run, which makes one full press.
    void rightButton() {
        keys({2});
        keys({});
        wallFrame();
    }
    // An object completed, carried and dropped on its hidden object.
    void useObject(int o) {
        completeObject(o);
        carry(o);
        // The target is read from the game's own mapping, so this still holds if a test's tables
        // pair objects and hidden objects differently.
        releaseOver(hiddenSpot(W_GAME_ISPY::state().objectToHidden[o]));
        settle(4);
    }

    // The tips of the hidden-object game may be shown and offered, those in
    // `allowed` only.
    void letIspyTipsIn(std::set<int> allowed) {
        // This creates a8_tips with the one window that all tips share. It must come before the
        // loop, which only adds fields to that table.
        useTables(
            "a8_tips = { common = { win = { w = { win_node = 'a8_win', button_ok = 'a8_ok' } } } "
            "}");
        // The range includes the tip just after IspyTipGo. Each gets the same window and a long
        // pause.
        for (int tip = IspyTipWallpaperOpen; tip <= IspyTipGo + 1; ++tip)
            useTables((boost::format("a8_tips.%1% = { win_name = 'w', show_pause = 100000 }") %
                       level_windows::TipManager::tipName(tip))
                          .str());
        shell::playerProfile().is_show_tips = true;
        shell::playerProfile().is_tip.fill(true);
        allowedTips() = std::move(allowed);
        // The condition captures nothing and looks in the static set, so a test can change
        // allowedTips() later without setting the condition again. The set lasts beyond the test;
        // each call of letIspyTipsIn replaces it.
        level_windows::TipManager::setTipCondition(
            [](int tip, int&, int&) { return allowedTips().count(tip) > 0; });
        // The configuration is loaded last, when the tables it reads are complete.
        level_windows::TipManager::loadConfig();
    }
    static std::set<int>& allowedTips() {
        static std::set<int> s;
        return s;
    }
    static std::vector<int> queuedTips() {
        std::vector<int> ids;
        for (int i = 0; i < level_windows::TipManager::queueCount(); ++i)
            ids.push_back(level_windows::TipManager::queueEntry(i).id);
        return ids;
    }

protected:
    std::string log() const { return gameLog->read("gameplay.log"); }
    // The sounds are not described in these tests, so trying to play one leaves a "sound not
    // found" line, and those lines are counted. A sound that was described would count as 0. The
    // closing bracket keeps "w_ispy_win" from matching "w_ispy_win_gold".
    int soundsPlayed(const std::string& sound) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            n += line.find("sound not found [" + sound + "]") != std::string::npos;
        return n;
    }
    // Counts every making of the name since SetUp, including nodes that are gone again.
    int madeCount(const std::string& name) const {
        int n = 0;
        for (const std::string& m : made) n += m == name;
        return n;
    }
    static std::string countText(int o) { return textOf(W_TUBE_ISPY::state().slotCount[o]); }
    // Tells whether the name was added to the manager, not whether its text is on screen.
    static bool hasHoverText(const shell::CoverTextManager& m, const std::string& name) {
        for (int i = 0; i < m.count(); ++i)
            if (m.name(i) == name) return true;
        return false;
    }

    std::vector<std::string> made;
    // Optional so that the folder is made in SetUp and removed at a chosen point in TearDown, not
    // whenever the fixture is destroyed.
    std::optional<testing_support::TempDir> gameLog;
};

}  // namespace testing_ispy
}  // namespace wall
