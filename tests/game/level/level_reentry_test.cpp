// A level entered after other levels were played starts exactly as when it
// is entered first, and the game's reset leaves every per-level record as a
// freshly made one. The levels are entered from their campaign positions as
// the level choice makes them, without the front end; play is chains dragged
// with the mouse.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "campaign_position.h"
#include "field/field_model.h"
#include "game/level_windows/shipped_content_fixture.h"
#include "game/shell/field_chains.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/level_stats.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "shell/hover_popups.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/window_table.h"
#include "z_input.h"
#include "z_random.h"

namespace level {
namespace {

// ---- printed forms: what a level start lays out and what play changes -------------

std::string printed(const field::GameField& f) {
    // The state is turned into text so that one EXPECT_EQ can compare the whole field, and a
    // mismatch shows the line that differs. A member left out of this text can change unnoticed,
    // so a new per-level member of the field needs adding here.
    std::ostringstream out;
    // Cells, elements and keepEmpty share one index, so each line starts with that index and a
    // mismatch names its place on the field.
    field::forEachCellByIndex([&](int i) {
        const field::FieldCell& c = f.cells[i];
        const field::FieldElement& e = f.elements[i];
        // The flags are streamed without separators and read as a run of 0s and 1s; the wider
        // values are kept apart, so that 1 and 12 can't print the same as 11 and 2.
        out << i << ": cell " << c.present << c.occupied << c.vacated << c.inChain << c.struck
            << c.chainFree << c.stepFlag << c.shown << c.hintMark << c.waveVisited << c.comboHit
            << f.keepEmpty[i] << ' ' << c.tileLayers << ' ' << c.lockHits << ' ' << c.monolithGrade
            << ' ' << c.scheduledGradeHits << ' ' << c.scheduledLockHits << ' ' << c.x << ',' << c.y
            << " element " << e.hasElement << e.moving << e.specialFired << e.blackShell
            << e.feather << e.heroTarget << ' ' << e.kind << ' ' << e.skin << ' ' << e.stoneVariant
            << ' ' << e.pairNumber << ' ' << e.gemNumber << ' ' << e.monolithContent << ' '
            << e.triggerCellCount << ' ' << e.hitTimes[0] << ' ' << e.x << ',' << e.y << '\n';
    });
    for (int v : f.counters.value) out << v << ' ';
    out << "\nchain " << f.chainLength << ' ' << f.chainColour << " combo " << f.comboCounter << ' '
        << f.lastComboColour << " phase " << static_cast<int>(f.resolutionPhase) << " idle "
        << f.fieldIdle << " fresh " << f.freshField << " no moves "
        << static_cast<int>(f.noMovesState) << ' ' << f.noMovesTimer << " hit clock " << f.hitClock
        << " marked " << f.markedCount << " monoliths " << f.monolithTotal << " hints "
        << f.hintCount << ' ' << f.hintShown << " idle time " << f.idleTime << " shown "
        << f.busy.fieldShown << " appearing " << f.appearanceRunning << " effects "
        << f.generalEffects.usedCount() << ' ' << f.flightEffects.usedCount() << '\n';
    return out.str();
}

std::string printed(const G_INT_TASK::Panel& p) {
    std::ostringstream out;
    out << "loaded " << p.loaded << '\n';
    // Slots not in use are printed as well, with their used flag, so contents left behind in an
    // unused slot still show up as a difference.
    for (size_t i = 0; i < p.slots.size(); ++i) {
        const TaskSlot& s = p.slots[i];
        out << "slot " << i << ' ' << p.used[i] << ": " << s.kind << ' ' << s.num << ' ' << s.param
            << ' ' << s.target << ' ' << s.progress << ' ' << s.finished << s.reached << s.isAll
            << s.optional << ' ' << s.step << ' ' << s.prizeKind << ' ' << s.prizeAmount << '\n';
    }
    const TaskCounters& c = p.counters;
    out << c.tile << ' ' << c.gem << ' ' << c.monolith << ' ' << c.chest << ' ' << c.phoenix << ' '
        << c.coin << ' ' << c.stone << ' ' << c.bomb << ' ' << c.combo << ' ' << c.score << ' '
        << c.gold << " |";
    for (int v : c.chip) out << ' ' << v;
    out << " |";
    for (int v : c.hero) out << ' ' << v;
    return out.str();
}

// The score, gold and turn values are printed with the running flags, so a show or count still
// marked as running after a new start makes the texts differ even when the numbers agree.
std::string printed(const G_INT_TIMER::Panel& p) {
    std::ostringstream out;
    out << p.ttime << ' ' << p.remaining << ' ' << p.rank << ' ' << p.levelScore << ' '
        << p.levelGold << ' ' << p.levelPhoenix << ' ' << p.turnsLeft << ' ' << p.totalTurns << ' '
        << p.timeAdding << p.startShowRunning << p.endCountRunning << p.levelEndHideRunning << ' '
        << p.phaseStep;
    return out.str();
}

std::string printed(const LevelContext& c) {
    std::ostringstream out;
    // For the script only its presence is printed: two contexts holding different scripts give the
    // same text here, while one with a script and one without do not.
    out << static_cast<int>(c.LevelMode) << ' ' << c.levelName << ' ' << c.levelModeName << ' '
        << c.backgroundKey << ' ' << c.levelMusic << ' ' << c.levelMen << ' ' << c.levelLoaded
        << c.levelRunning << c.levelPaused << c.progressSaved << ' ' << bool(c.levelScript);
    return out.str();
}

// Every per-level record of the level being played, printed.
struct LevelPicture {
    // Both places that build a picture fill it by position in this order. All four are strings, so
    // a swapped pair would compile and compare the wrong records.
    std::string field, tasks, timer, context;
};

// Reads the live records of the current level into strings, so a picture keeps its moment while
// the level plays on or is left.
LevelPicture pictureOfLevel() {
    return {printed(field::gameField()), printed(G_INT_TASK::panel()),
            printed(G_INT_TIMER::panel()), printed(levelContext())};
}

// The checks are non-fatal and separate, so one run reports every record that differs.
void expectSamePicture(const LevelPicture& got, const LevelPicture& want) {
    EXPECT_EQ(got.field, want.field);
    EXPECT_EQ(got.tasks, want.tasks);
    EXPECT_EQ(got.timer, want.timer);
    EXPECT_EQ(got.context, want.context);
}

// ---- levels entered and played ----------------------------------------------------

using campaign_testing::CampaignPosition;

const CampaignPosition kBasic01{"level_0_basic_01", 0, 0, false};
const CampaignPosition kBasic02{"level_0_basic_02", 0, 1, false};
const CampaignPosition kMed01{"level_0_med_01", 0, 0, true};
const CampaignPosition kBonus01{"level_extra_bonus_chapter0_01", 2, 0, false};

class LevelReentryTest : public level_windows::testing_windows::ShippedContentTest {
protected:
    void SetUp() override {
        ShippedContentTest::SetUp();
        shell::loadCoverNodes();
    }

    // Enters the level of `at` with the same random numbers every time.
    void enter(const CampaignPosition& at) {
        campaign_testing::placePlayerAt(at);
        // Seeded after the placing and directly before the entry, so numbers drawn by earlier play
        // can't shift what this entry draws. Without it a second entry would carry on the earlier
        // sequence and could lay out another field.
        zest::seedRandom(11);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(enterLevel());
        ASSERT_EQ(levelContext().levelName, at.level);
    }
    // The start card's click, then `frames` frames of play; with `chains`,
    // every chain of three the resting field shows is dragged.
    void play(int frames, bool chains) {
        levelContext().levelPaused = false;
        shell::closeWindow(shell::WindowId::A35_LEVEL_START);
        beginLevelPlay();
        // A frame is a thirtieth of a second: 60 frames make two seconds of play, 900 make thirty.
        platform->frameDelta = 1.0f / 30.0f;
        // Kept outside the loop because a drag runs over several frames; one still unfinished
        // after the last frame ends with this object.
        shell::game_run_testing::ChainDrag drag;
        for (int frame = 0; frame < frames; ++frame) {
            // A new chain is looked for only between drags and on a resting field, so the path
            // found still fits the chips when the drag starts.
            if (chains && !drag.running() && levelContext().levelRunning &&
                shell::game_run_testing::fieldAtRest()) {
                std::vector<field::CellPos> path = shell::game_run_testing::findChain(3);
                // With no chain of three to be found the frame simply passes, and the search is
                // made again on the next one.
                if (!path.empty()) drag.start(path);
            }
            // The drag acts on the platform before the input is read, and the input is read before
            // the level updates, so each step counts in its own frame.
            drag.step(*platform);
            zest::updateInput();
            updateLevelScreen();
            frameLevelScreen();
            renderLevelScreen();
            // Nothing here reads the drawn quads: dropped each frame, the
            // fake platform would otherwise hold every frame's.
            platform->quads.clear();
        }
        // Back to zero, so the steps between two plays, such as leaving and entering, don't run on
        // this frame time.
        platform->frameDelta = 0.0f;
    }
    // What the level shows on entry and after two seconds left alone.
    std::vector<LevelPicture> enterAndWatch(const CampaignPosition& at) {
        std::vector<LevelPicture> pictures;
        enter(at);
        pictures.push_back(pictureOfLevel());
        // No chains are dragged here, so the second picture depends on the seed and the elapsed
        // time, not on moves. The level is left running for the caller to play on or leave.
        play(60, false);
        pictures.push_back(pictureOfLevel());
        return pictures;
    }
};

TEST_F(LevelReentryTest, ALevelEnteredAgainAfterOthersWerePlayedStartsAsWhenEnteredFirst) {
    const struct {
        const char* what;
        CampaignPosition first, between;
    } cases[] = {
        {"basic, basic, basic", kBasic01, kBasic02},
        {"basic, medallion, basic", kBasic02, kMed01},
        {"medallion, bonus, medallion", kMed01, kBonus01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LevelPicture> first = enterAndWatch(c.first);
        play(900, true);
        // Guards the comparison: if no chain was counted, there would be little for the later
        // entry to inherit and equal pictures would prove nothing.
        EXPECT_GT(LevelStats::counters().chains, 0) << "the first level was played";
        leaveLevel();
        enter(c.between);
        play(900, true);
        leaveLevel();
        const std::vector<LevelPicture> again = enterAndWatch(c.first);
        leaveLevel();
        // Fatal, because the loop below indexes both lists by the length of the first.
        ASSERT_EQ(again.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "on entry" : "two seconds in");
            expectSamePicture(again[i], first[i]);
        }
    }
}

TEST_F(LevelReentryTest, TheGameResetLeavesEveryPerLevelRecordAsAFreshOne) {
    enter(kBasic01);
    play(900, true);
    ASSERT_GT(LevelStats::counters().chains, 0);
    // make_unique value-initialises the records, so they hold the defaults of their types and have
    // been through no level.
    const auto freshField = std::make_unique<field::GameField>();
    const auto freshTasks = std::make_unique<G_INT_TASK::Panel>();
    const auto freshTimer = std::make_unique<G_INT_TIMER::Panel>();
    // Taken before the reset, which changes the live records this picture is read from.
    const LevelPicture played = pictureOfLevel();
    const LevelPicture fresh{printed(*freshField), printed(*freshTasks), printed(*freshTimer),
                             printed(LevelContext())};
    // These show that play really moved the records away from their defaults, so the match after
    // the reset is the reset's doing. The timer has no such check, but is still compared below.
    EXPECT_NE(played.field, fresh.field);
    EXPECT_NE(played.tasks, fresh.tasks);
    EXPECT_NE(played.context, fresh.context);

    shell::resetGame();
    expectSamePicture(pictureOfLevel(), fresh);
    // The reset must also close the windows of the level, which the printed records don't cover.
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::LEVEL_SCREEN));
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A35_LEVEL_START));
}

}  // namespace
}  // namespace level
