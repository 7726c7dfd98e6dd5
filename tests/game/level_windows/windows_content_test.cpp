// The shipped content has everything the level windows name: every icon and
// text a start card row can ask for, and the nodes, buttons, menus and
// effects of each window in each of its layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/level_context.h"
#include "level/task_slot.h"
#include "level_windows/a35_level_start.h"
#include "level_windows/a36_level_failed.h"
#include "level_windows/a44_game_help.h"
#include "level_windows/a4_ingame.h"
#include "level_windows/a7_slot_machine.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "shipped_content_fixture.h"
#include "support/fake_platform.h"
#include "support/run_headless.h"
#include "z_draw_bounds.h"
#include "z_lua.h"
#include "z_texture.h"

namespace level_windows {
namespace {

using testing_windows::ShippedContentTest;
using WindowsContentTest = ShippedContentTest;

TEST_F(WindowsContentTest, EveryStartCardRowHasItsIconAndText) {
    struct Kind {
        int kind, params;
    };
    for (const Kind& k :
         {Kind{level::TaskTile, 1}, Kind{level::TaskGem, 1}, Kind{level::TaskMonolith, 1},
          Kind{level::TaskChest, 1}, Kind{level::TaskPhoenix, 1}, Kind{level::TaskCoin, 1},
          Kind{level::TaskChip, level::kChipCounters}, Kind{level::TaskStone, 1},
          Kind{level::TaskHero, 8}, Kind{level::TaskBomb, 1}, Kind{level::TaskCombo, 1},
          Kind{level::TaskScore, 1}, Kind{level::TaskGold, 1}}) {
        for (int param = 0; param < k.params; ++param) {
            for (int num : {0, 1, 3, 7}) {
                // A hero task always counts; "every hero" is no task.
                if (k.kind == level::TaskHero && num == 0) continue;
                SCOPED_TRACE(std::to_string(k.kind) + " " + std::to_string(param) + " " +
                             std::to_string(num));
                const TaskRow row = taskRow(k.kind, num, param, 0, 10);
                EXPECT_TRUE(hasNode(row.taskIcon)) << row.taskIcon;
                EXPECT_FALSE(row.taskText.empty());
            }
        }
    }
    for (int prize : {level::PrizeScore, level::PrizeGold, level::PrizeTime, level::PrizeCoins,
                      level::PrizePeople}) {
        for (int amount : {1, 3, 7}) {
            SCOPED_TRACE(std::to_string(prize) + " " + std::to_string(amount));
            const TaskRow row = taskRow(level::TaskGem, 5, 0, prize,
                                        prize == level::PrizeTime ? amount * 1000 : amount);
            EXPECT_TRUE(hasNode(row.prizeIcon)) << row.prizeIcon;
            EXPECT_FALSE(row.prizeText.empty());
        }
    }
}

TEST_F(WindowsContentTest, EachWindowOpensInEachLayoutWithNothingMissing) {
    struct Case {
        const char* what;
        const char* mode;
        bool (*open)();
        bool (*render)();
    };
    const Case cases[] = {
        {"start card, normal", "normal", A35_LEVEL_START::open,
         shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).render},
        {"start card, puzzle", "puzzle", A35_LEVEL_START::open,
         shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).render},
        {"start card, med", "med", A35_LEVEL_START::open,
         shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).render},
        {"start card, bonus", "bonus", A35_LEVEL_START::open,
         shell::dialogHandlers(shell::WindowId::A35_LEVEL_START).render},
        {"failed, normal", "normal", A36_LEVEL_FAILED::open,
         shell::dialogHandlers(shell::WindowId::A36_LEVEL_FAILED).render},
        {"failed, med", "med", A36_LEVEL_FAILED::open,
         shell::dialogHandlers(shell::WindowId::A36_LEVEL_FAILED).render},
        {"failed, puzzle", "puzzle", A36_LEVEL_FAILED::open,
         shell::dialogHandlers(shell::WindowId::A36_LEVEL_FAILED).render},
        {"menu", "normal", A4_INGAME::open,
         shell::dialogHandlers(shell::WindowId::A4_INGAME).render},
        {"menu, puzzle", "puzzle", A4_INGAME::open,
         shell::dialogHandlers(shell::WindowId::A4_INGAME).render},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::playerProfile().level_common = 1;  // a level that can be skipped
        platform->logLines.clear();
        level::levelContext().levelModeName = c.mode;
        c.open();
        c.render();
        EXPECT_EQ(errors(), "");
    }
}

// Every tab of the help book opens on a page of a new game, and its pages'
// opening levels are levels of the game ("" for a page no level opens).
TEST_F(WindowsContentTest, EveryHelpTabHasAnOpenPageAndRealOpeningLevels) {
    shell::initNewProfile(0, true);
    const zest::Lua::StackValue modes = zest::Lua::State::instance().global("levels_mode");
    for (int tab = 0; tab < kHelpTabs; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_FALSE(unlockedHelpPages(tab).empty());
        const zest::Lua::StackValue t =
            zest::Lua::State::instance().global("a44_gamehelp")["mode_" + std::to_string(tab + 1)];
        ASSERT_TRUE(t.isTable());
        const int n = t["max_pages"].toInt();
        EXPECT_LE(n, kMaxHelpPages);
        for (int p = 1; p <= n; ++p) {
            const std::string level = t["open_level"][p].toString();
            EXPECT_TRUE(level.empty() || modes[level].isTable()) << level;
        }
    }
    EXPECT_EQ(errors(), "");
}

// With every page unlocked the book shows each page of each tab, every node
// of it there.
TEST_F(WindowsContentTest, TheHelpBookShowsEveryPageWithNothingMissing) {
    shell::playerProfile().is_gamehelp.fill(true);
    platform->logLines.clear();
    A44_GAME_HELP::open();
    const shell::DialogHandlers h = shell::dialogHandlers(shell::WindowId::A44_GAME_HELP);
    int pages = 0;
    for (int tab = 0; tab < kHelpTabs; ++tab) {
        A44_GAME_HELP::showTab(tab);
        for (int p = 0; p < A44_GAME_HELP::pageCount(); ++p, ++pages) {
            for (const HelpPage& page : A44_GAME_HELP::pages())
                for (const std::string& node : page.nodes) EXPECT_TRUE(hasNode(node)) << node;
            h.render();
            A44_GAME_HELP::nextPage();
        }
    }
    EXPECT_EQ(pages, shell::kHelpPageCount);
    EXPECT_EQ(errors(), "");
}

// A paying reel raises its prize's words over itself, growing as they
// rise. Every prize a puzzle level's reels can pay, at the largest scale
// of that rise, is narrower than the step from one reel to the next, so
// that neighbouring prizes never run into each other, whichever way the
// reels fall.
TEST_F(WindowsContentTest, EveryPuzzlePrizeIsNarrowerThanTheStepBetweenTheReels) {
    SlotMachine machine;
    machine.reset();
    const float pitch = machine.reel(1).x - machine.reel(0).x;
    // The rise's scale: { time, low, high, time, low, high, ... }.
    const zest::Lua::StackValue scale =
        zest::Lua::descriptorEntry("FX", "a7_puzzle_prize_text")["hscale"]["data"];
    float largest = 0;
    for (int i = 1; i <= scale.length(); ++i)
        if (i % 3 != 1) largest = std::max(largest, static_cast<float>(scale[i].toNumber()));
    ASSERT_GT(largest, 0);
    const zest::Lua::StackValue modes = shell::configTable("levels_mode");
    const zest::Lua::StackValue prizes = shell::configTable("levels_puzzleprizes");
    int puzzles = 0;
    for (const std::string& level : modes.keys()) {
        if (modes[level]["name"].toString() != "puzzle") continue;
        ++puzzles;
        SCOPED_TRACE(level);
        const zest::Lua::StackValue prize = prizes[level];
        ASSERT_TRUE(prize.isTable()) << "a puzzle level whose slot machine pays nothing";
        const auto values = puzzlePrizeValues(prize["man"].toInt(), prize["gold"].toInt());
        for (int kind = kPrizeMen; kind < kPuzzlePrizeKinds; ++kind) {
            const std::string words = puzzlePrizeText(kind, values[kind]);
            SCOPED_TRACE(words);
            const zest::TextNodePtr text = shell::getTextNode("nt_a7_puzzle_prize");
            text->setText(words);
            zest::NodeData at = text->getLocal();
            at.hscale = at.vscale = largest;
            text->setNodeData(at);
            const float width = zest::measureTree(text).width();
            EXPECT_LT(width, pitch);
        }
    }
    EXPECT_GT(puzzles, 0);
}

}  // namespace
}  // namespace level_windows
