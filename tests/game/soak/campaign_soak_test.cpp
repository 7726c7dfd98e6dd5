// A long run of the whole game played by a simple player made of mouse input:
// the start card, chains found on the field, clicks on charged heroes, the
// summary or the failed card at each level's end, the map, and the next level
// the campaign leads to, level after level; then the medallion level, opened
// on the way. Every level must end within its frame budget and the process
// may not keep growing: its resident memory at the end stays within a bound
// of its memory after the first level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cstdio>
#include <cstdlib>
#include <lua.hpp>
#include <string>
#include <vector>

#include "game/app/level_run_fixture.h"
#include "game/app/summary_click.h"
#include "game/shell/field_chains.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_hooks.h"
#include "level/level_stats.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_windows/a36_level_failed.h"
#include "level_windows/a7_level_summary.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/content_folder.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/trophy_ids.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "support/run_headless.h"
#include "z_input.h"

namespace shell {
namespace {

namespace H = level::G_INT_HERO;
namespace failed = level_windows::A36_LEVEL_FAILED;

// A level plays for at most this long; the run is about many levels, not
// about long ones.
constexpr int kLevelSeconds = 30;
// The fast-forward: five times the step of the other whole-game runs.
constexpr float kSoakFrameSeconds = 0.1f;
// The start and end animations on top of the level's own time, and the
// puzzle level's turns.
constexpr int kBudgetSlack = 1200;
constexpr int kPuzzleBudget = 3000;

// Every run plays the same game; TAVOLIA_SOAK_SEED picks another one, as
// the seed a failure names.
std::uint32_t soakSeed(std::uint32_t standard) {
    const char* given = std::getenv("TAVOLIA_SOAK_SEED");
    const unsigned long seed = given ? std::strtoul(given, nullptr, 10) : 0;
    return seed != 0 ? static_cast<std::uint32_t>(seed) : standard;
}

long residentBytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// A few dozen levels; half as many in the sanitizer build, which runs each
// frame several times slower.
constexpr int kCampaignLevels = kAddressSanitizer ? 11 : 23;

// The sanitizer holds freed memory back (256 MB by default) before reusing it.
constexpr long kMemoryBound = (kAddressSanitizer ? 320L : 64L) << 20;

// A click over three frames: the mouse to (x, y), the button down, up.
class Click {
public:
    void start(float x, float y, int button = zest::kLeftButton) {
        x_ = x;
        y_ = y;
        button_ = button;
        phase_ = 0;
    }
    bool running() const { return phase_ >= 0; }
    // True in the frame the button is let go.
    bool step(zest::platform::Platform& p) {
        switch (phase_) {
            case 0:
                p.injectMouse(x_, y_);
                break;
            case 1:
                p.injectKey(button_, true);
                break;
            case 2:
                p.injectKey(button_, false);
                phase_ = -1;
                return true;
            default:
                return false;
        }
        ++phase_;
        return false;
    }

private:
    float x_ = 0, y_ = 0;
    int button_ = zest::kLeftButton;
    int phase_ = -1;
};

struct PlayedLevel {
    std::string name;
    int frames = 0;
    int budget = 0;
    bool won = false;
};

class CampaignSoak : public game_run_testing::LevelRunTest {
protected:
    // The bound is on the game's own memory: no picture or sound stays
    // decoded past the game's use of it, as in the game.
    void SetUp() override {
        LevelRunTest::SetUp();
        testing_support::keepShippedContentDecoded(false);
    }
    void TearDown() override {
        testing_support::keepShippedContentDecoded(true);
        LevelRunTest::TearDown();
    }
    static bool playing() {
        return isWindowOpen(WindowId::LEVEL_SCREEN) && level::levelContext().levelRunning &&
               !level::levelContext().levelPaused;
    }
    static int budgetOf(const std::string& name) {
        zest::Lua::StackValue modes = gameConfigLua().global("levels_mode");
        if (modes.isTable() && modes[name].isTable() && modes[name]["name"].toString() == "puzzle")
            return kPuzzleBudget;
        return static_cast<int>(kLevelSeconds / kSoakFrameSeconds) + kBudgetSlack;
    }
    // Every level's time cut down to `kLevelSeconds`.
    static void shortenLevels() {
        const std::string code = "for _, t in pairs(levels_timer) do if (t.ttime or 0) > " +
                                 std::to_string(kLevelSeconds) +
                                 " then t.ttime = " + std::to_string(kLevelSeconds) + " end end";
        ASSERT_EQ(luaL_dostring(gameConfigLua().raw(), code.c_str()), 0);
    }

    // The head of a chain of plain chips, else of one through specials, else
    // any plain chip; -1 when the field holds none.
    static int targetCell() {
        std::vector<field::CellPos> chain = game_run_testing::findChain(3);
        if (chain.empty()) chain = game_run_testing::findChainThroughSpecials(3);
        if (!chain.empty()) return field::cellIndex(chain[0].column, chain[0].row);
        for (int i = 0; i < field::kCellCount; ++i)
            if (game_run_testing::plainChip(i)) return i;
        return -1;
    }

    // One frame of the player in a running level: a charged hero first, a
    // target on the field when he asks for one, else the longest chain of
    // plain chips it finds, or one through specials, once the field is at
    // rest.
    void playFrame(zest::platform::Platform& p) {
        if (click.running()) {
            click.step(p);
            return;
        }
        if (drag.running()) {
            drag.step(p);
            return;
        }
        if (!game_run_testing::fieldAtRest()) return;
        for (const level::HeroSlot& slot : H::panel().slots) {
            if (!slot.active) continue;
            if (slot.isTargeting()) {
                // A hero who waits for a target keeps the level from ending:
                // he gets one, or his aim is called off with the right button.
                const int target = targetCell();
                if (target >= 0) {
                    const field::FieldCell& c = field::gameField().cells[target];
                    click.start(static_cast<float>(c.x), static_cast<float>(c.y));
                } else {
                    click.start(slot.showPos.x, slot.showPos.y, zest::kRightButton);
                }
                return;
            }
            if (slot.rank >= 1 && !slot.isBusy() && !slot.resetting) {
                ++heroClicks;
                click.start(slot.showPos.x, slot.showPos.y);
                return;
            }
        }
        std::vector<field::CellPos> chain = game_run_testing::findChain(6);
        // The game reshuffles only a field without any move, and a move may
        // run through coins and bonuses: a puzzle level's turns would wait
        // forever for a player who sees plain chips only.
        if (chain.empty()) chain = game_run_testing::findChainThroughSpecials(6);
        if (!chain.empty()) drag.start(std::move(chain));
    }

    // The summary: in a puzzle level its machine is spun first, then its ok
    // button is clicked until the scene changes.
    void leaveSummary(zest::platform::Platform& p) {
        namespace summary = level_windows::A7_LEVEL_SUMMARY;
        if (click.running()) {
            click.step(p);
            return;
        }
        const zest::Gui::ButtonPtr twist = summary::twistButton();
        if (!spun && twist && twist->isVisible() && !summary::dialog().appearing &&
            !isTransitionRunning()) {
            spun = true;
            const zest::NodeData& at = twist->getWorld();
            click.start(at.x, at.y);
            return;
        }
        summaryClick.step(p);
    }

    // The failed card: a skip where the player may skip, else the level
    // again.
    void leaveFailedCard(zest::platform::Platform& p) {
        if (click.running()) {
            click.step(p);
            return;
        }
        if (!shell::takesInput(failed::dialog()) || isTransitionRunning()) return;
        // The player always has a skip to spend, so the campaign moves on.
        playerProfile().skips = std::max(playerProfile().skips, 1);
        const bool canSkip = failed::skipButton() &&
                             (failed::variant() == level_windows::LevelFailedVariant::Puzzle ||
                              playerProfile().skips > 0);
        const char* prefix =
            failed::variant() == level_windows::LevelFailedVariant::Normal   ? "a36_normal_"
            : failed::variant() == level_windows::LevelFailedVariant::NoSkip ? "a36_med_"
                                                                             : "a36_puzzle_";
        const zest::Gui::ButtonPtr button =
            canSkip ? failed::skipButton() : getButton(std::string(prefix) + "restart");
        ASSERT_TRUE(button);
        const zest::NodeData& at = button->getWorld();
        click.start(at.x, at.y);
    }

    // What a level that does not end waits for: its clock, what keeps it
    // from being idle, and what the player is doing.
    std::string levelState() const {
        namespace T = level::G_INT_TIMER;
        const level::G_INTERFACE::State& s = level::G_INTERFACE::state();
        return (boost::format("; clock running %1% paused %2% adding %3% left %4% ms, %20% turns; "
                              "failure asked %5% won asked %6% win running %7%; field settled %8% "
                              "flights %9% task %10% hero chip %11% hero busy %12% trophies %13% "
                              "tip open %14% tip pending %15%; running %16% paused %17%; "
                              "drag %18% click %19%") %
                T::panel().clockRunning % T::panel().clockPaused % T::panel().timeAdding %
                T::panel().remaining % s.failureRequested % s.winRequested % s.winRunning %
                level::LevelStats::isFieldSettled() % T::panel().flightsBusy %
                level::G_INT_TASK::isTaskCompleting() % H::isHeroChipFlying() % H::isHeroBusy() %
                level::LevelTrophies::hasQueuedFor(shell::TrophyContext::LevelPlay) %
                level_windows::isTipWindowOpen() %
                level_windows::TipManager::hasPendingTip(level_windows::TipContextLevel) %
                level::levelContext().levelRunning % level::levelContext().levelPaused %
                drag.running() % click.running() % T::panel().turnsLeft)
            .str();
    }

    // The numbers of the open windows, for a failure message.
    static std::string openWindows() {
        std::string open;
        for (int w = 1; w < kWindowTableSize; ++w)
            if (isWindowOpen(static_cast<WindowId>(w))) open += std::to_string(w) + " ";
        return open;
    }

    // A level starts once its start card was clicked and ends when the
    // summary or the failed card opens.
    void noteLevel() {
        const bool running = level::levelContext().levelRunning;
        if (running && !inLevel && cardClicked) {
            cardClicked = false;
            inLevel = true;
            played.push_back({level::levelContext().levelName, 0,
                              budgetOf(level::levelContext().levelName), false});
            levelStart = frames;
        }
        if (!inLevel && played.empty()) levelEnd = frames;
        if (!inLevel) {
            // Between levels the way on is a few clicks.
            if (frames - levelEnd > kBudgetSlack) {
                ADD_FAILURE() << "no level started within " << kBudgetSlack << " frames after "
                              << played.size() << " levels; summary "
                              << isWindowOpen(WindowId::A7_LEVEL_SUMMARY) << " failed "
                              << isWindowOpen(WindowId::A36_LEVEL_FAILED) << " card "
                              << isWindowOpen(WindowId::A35_LEVEL_START) << " map "
                              << isWindowOpen(WindowId::A3_MAP) << " level "
                              << isWindowOpen(WindowId::LEVEL_SCREEN) << " menu "
                              << isWindowOpen(WindowId::A2_MAIN_MENU) << " wall "
                              << isWindowOpen(WindowId::A21_WALL) << " tip "
                              << isWindowOpen(WindowId::A8_TIPS) << " running "
                              << level::levelContext().levelRunning << " transition "
                              << isTransitionRunning() << "; open: " << openWindows();
                zest::requestQuit();
            }
            return;
        }
        const bool won = isWindowOpen(WindowId::A7_LEVEL_SUMMARY);
        const bool lost = isWindowOpen(WindowId::A36_LEVEL_FAILED);
        if (!won && !lost) {
            if (frames - levelStart > played.back().budget) {
                ADD_FAILURE() << played.back().name << " did not end within "
                              << played.back().budget << " frames" << levelState();
                zest::requestQuit();
            }
            return;
        }
        inLevel = false;
        levelEnd = frames;
        if (static_cast<int>(played.size()) == kCampaignLevels + 1) {
            reached = true;
            zest::requestQuit();
        }
        played.back().frames = frames - levelStart;
        played.back().won = won;
        summaryClick = game_run_testing::SummaryOkClick();
        spun = false;
        if (played.size() == 1) memoryAfterFirst = residentBytes();
    }

    game_run_testing::ChainDrag drag;
    game_run_testing::SummaryOkClick summaryClick;
    Click click;
    std::vector<PlayedLevel> played;
    bool inLevel = false;
    bool cardClicked = false;
    bool spun = false;
    int levelStart = 0;
    int levelEnd = 0;
    int heroClicks = 0;
    long memoryAfterFirst = 0;
};

TEST_F(CampaignSoak, ASimplePlayerPlaysLevelAfterLevelWithinBudgetAndBoundedMemory) {
    randomSeed = soakSeed(randomSeed);
    SCOPED_TRACE("TAVOLIA_SOAK_SEED=" + std::to_string(randomSeed));
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    const std::string data = zest::platform::currentDir();
    bool shortened = false, medOpened = false;
    int cardClicks = 0;
    int hallVisits = 0;  // trophies earned on the map
    game_run_testing::StartCardClick card;
    // The campaign begins on the road through the menu's Play.
    game_run_testing::StepScript into{
        {"the road", [&](zest::platform::Platform& p) { return road.step(p); }},
        {"the first start card", [&](zest::platform::Platform& p) { return cardClick.step(p); }},
    };
    frameDelta = kSoakFrameSeconds;
    const int maxFrames = (kCampaignLevels + 1) *
                          (static_cast<int>(kLevelSeconds / kSoakFrameSeconds) + kBudgetSlack);
    run(
        data,
        [&](zest::platform::Platform& p) {
            if (!shortened && loadingDone()) {
                shortenLevels();
                shortened = true;
            }
            if (!into.done()) {
                if (into.step(p)) {
                    ++cardClicks;
                    cardClicked = true;
                }
                noteLevel();
                return;
            }
            if (tips.inTheWay(p)) return;
            noteLevel();
            if (isWindowOpen(WindowId::A35_LEVEL_START)) {
                if (card.step(p)) {
                    ++cardClicks;
                    cardClicked = true;
                }
            } else if (isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) {
                leaveSummary(p);
            } else if (isWindowOpen(WindowId::A36_LEVEL_FAILED)) {
                leaveFailedCard(p);
            } else if (playing() || drag.running() || click.running()) {
                // A chain or click under way when the level's end begins is
                // finished, as a player lets go of the button.
                playFrame(p);
            } else if (!inLevel && cityWindows.step(p)) {
                // The city's windows after a level are answered first.
            } else if (!inLevel && settled(WindowId::A3_MAP)) {
                // The run plays the chapter's long list of levels first: no
                // build message hands its medallion level out early.
                luaL_dostring(gameConfigLua().raw(), "levels_build_msg.chapter_0 = { 1000 }");
                const int done = static_cast<int>(played.size());
                // After the campaign's levels, the chapter's medallion level
                // is open and comes next.
                if (done == kCampaignLevels && !medOpened) {
                    playerProfile().chapter_med[0] = 1;
                    medOpened = true;
                }
                // An extra level waits for a purchase.
                if (mapPlay.idle() && (city_windows::A3_MAP::state().playBlocked || !mapBuy.idle()))
                    mapBuy.step(p);
                else
                    mapPlay.step(p);
            } else if (settled(WindowId::A25_TREASURES)) {
                // A trophy earned on the map or in a level leads to the
                // hall; once its award is played, Escape there leads back.
                if (leaveHall(p) && !inLevel) ++hallVisits;
            }
        },
        maxFrames);

    int won = 0;
    std::string names;
    for (const PlayedLevel& l : played) {
        won += l.won ? 1 : 0;
        names += l.name + (l.won ? " won in " : " lost in ") + std::to_string(l.frames) + "\n";
    }
    const long memoryAtEnd = residentBytes();
    std::printf(
        "%s%d hero clicks, %d frames; memory after the first level %ld MB, at the end "
        "%ld MB\n",
        names.c_str(), heroClicks, frames, memoryAfterFirst >> 20, memoryAtEnd >> 20);
    EXPECT_TRUE(reached) << "stopped after " << played.size() << " levels at frame " << frames;
    ASSERT_EQ(played.size(), static_cast<size_t>(kCampaignLevels + 1));
    EXPECT_EQ(played.back().name, "level_0_med_01");
    // Each trophy earned on the map led to the hall once.
    int mapTrophies = 0;
    for (int id : {19, 20, 21, 22, 25, 26}) mapTrophies += playerProfile().is_trophy[id] ? 1 : 0;
    EXPECT_EQ(hallVisits, mapTrophies);
    // The campaign moved on: more than one level was reached.
    EXPECT_GT(won, 0) << names;
    EXPECT_GE(cardClicks, kCampaignLevels) << names;
    EXPECT_GT(memoryAfterFirst, 0);
    EXPECT_LE(memoryAtEnd, memoryAfterFirst + kMemoryBound)
        << "after the first level " << (memoryAfterFirst >> 20) << " MB, at the end "
        << (memoryAtEnd >> 20) << " MB";
}

}  // namespace
}  // namespace shell
