// The level summary on the fake platform at a steady 16 ms frame: its menus
// and effects from a small descriptor set, the nodes it makes recorded by
// name, its sounds counted from the log (the tests define no sounds, so
// each play is one "sound not found" line), and a chapter in which a
// completed level moves the campaign on by one.
#pragma once

#include <string>
#include <vector>

#include "level/level_completion.h"
#include "level/timer_panel.h"
#include "level_windows/a7_level_summary.h"
#include "level_windows_fixture.h"
#include "z_fx.h"
#include "z_random.h"

namespace level_windows {
namespace testing_windows {

namespace summary = A7_LEVEL_SUMMARY;

inline const char* const kSummaryDescriptors = R"(
for _, name in ipairs({ "a7_win_app", "a7_test_app", "a7_fast_appear", "a7_slot_stop",
                        "a7_puzzle_but_app", "a7_puzzle_but_dis", "a7_puzzle_prize_text" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
FX.nofx = {}
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 100, height = 40,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
local function menu(name, items)
    GUI[name] = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
    for i, item in ipairs(items) do GUI[name][i] = item end
end
button("a7_ok", 500, 600)
menu("a7_levelsummary_normal", { "a7_ok" })
button("a7_twist", 300, 600)
button("a7_puzzle_ok", 500, 600)
menu("a7_levelsummary_puzzle", { "a7_twist", "a7_puzzle_ok" })
)";

// Rows 100 ms apart except the gold and the score name, which share a
// delay; the hint last.
inline const char* const kSummaryTables = R"(
local function rows(extra)
    local t = { spot_pos = { { 0, -200 }, { 0, -150 }, { 0, -100 }, { 0, -50 }, { 0, 0 }, { 0, 50 } },
        gold_text_pos = { -200, -170 }, icon_gold_pos = { -250, -170 }, gold_num_pos = { 130, -170 },
        score_text_pos = { -200, -115 }, icon_score_pos = { -250, -115 },
        score_num_pos = { 130, -115 }, score_name_pos = { 90, -115 },
        icon_levelresult_gold_pos = { -250, 60 }, levelresult_text_pos = { -200, 60 },
        levelresult_gold_pos = { 130, 60 },
        stimer_gold_num = 100, stimer_score_name = 100, stimer_score_num = 200,
        stimer_levelresult_gold = 700, stimer_hint = 800 }
    for k, v in pairs(extra) do t[k] = v end
    return t
end
a7_levelsummary = {
    normal = rows({ icon_rank_pos = { -250, -60 }, rank_text_pos = { -200, -60 },
        rank_num_pos = { 130, -60 }, rank_name_pos = { 90, -60 },
        icon_time_remain_pos = { -250, -5 }, timeremain_text_pos = { -200, -5 },
        timeremain_num_pos = { 130, -5 }, timeremain_name_pos = { 90, -5 },
        stimer_rank_name = 300, stimer_rank_num = 400,
        stimer_timeremain_name = 500, stimer_timeremain_num = 600 }),
    bonus = rows({ icon_chest_pos = { -250, -20 }, chest_text_pos = { -200, -20 },
        chest_num_pos = { 130, -20 }, chest_name_pos = { 90, -20 },
        stimer_chest_name = 300, stimer_chest_num = 400 }),
    hint_pos = { 0, 130 },
}
levels_hints = { level_test = { 3, 4 } }
levels_puzzleprizes = { level_test = { man = 5, gold = 30 } }
)";

class SummaryTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = shell::WindowId::A7_LEVEL_SUMMARY;
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kSummaryDescriptors), 0);
        useTables(kSummaryTables);
        useTexts(
            "texts = { common = { rank_hero = 'Hero', rank_expert = 'Expert', "
            "rank_master = 'Master' }, a7_hints = { hint_3 = 'Hint three' }, "
            "a7_levelsummary = { puzzle_prize_man = '+%1% men', puzzle_prize_gold = '+%1% gold' } "
            "}");
        shell::gameConfig().chapters[0].med_parts = 1;
        shell::gameConfig().chapters[0].basic_levels = 10;
        appearFx.insert("a7_win_normal");
        appearFx.insert("a7_win_puzzle");
        shell::setSceneNodeMaker([this](const std::string& name) {
            made.push_back(name);
            zest::NodePtr n = std::make_shared<testing_support::CountingNode>(&draws[name]);
            if (appearFx.count(name)) n->setFx("test_fx");
            return n;
        });
        platform->frameDelta = 0.016f;
        // Cases of a table run SetUp again: each counts its own.
        made.clear();
        platform->logLines.clear();
    }
    void TearDown() override {
        if (shell::isWindowOpen(id)) summary::closeNow();
        LevelWindowsTest::TearDown();
    }

    void open(const char* mode) {
        level::levelContext().levelModeName = mode;
        summary::open();
    }
    // One frame of the summary's passes with exactly these keys held.
    void step(std::initializer_list<int> held = {}) {
        keys(held);
        frame(shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY));
    }
    // Frames until the window has appeared; how many.
    int untilLive() {
        return framesUntil(shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY),
                           [] { return !summary::dialog().appearing; });
    }
    // A click released in this frame (pressed in the one before).
    void clickFrame() {
        keys({1});
        keys({});
        frame(shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY));
    }
    void escapeFrame() { escape(shell::dialogHandlers(shell::WindowId::A7_LEVEL_SUMMARY)); }

    int logCount(const std::string& text) {
        int n = 0;
        for (const std::string& l : platform->logLines) n += l.find(text) != std::string::npos;
        return n;
    }
    int sounds(const std::string& name) { return logCount("sound not found [" + name + "]"); }
    int madeCount(const std::string& name) const {
        int n = 0;
        for (const std::string& m : made) n += m == name;
        return n;
    }
    static std::string fxName(const zest::NodePtr& node) {
        return node && node->getFx() ? node->getFx()->name() : std::string("<none>");
    }
    static bool shown(SummaryRow row) {
        const zest::NodePtr n = summary::rows().node(row);
        return n && n->isVisible();
    }

    std::vector<std::string> made;
};

}  // namespace testing_windows
}  // namespace level_windows
