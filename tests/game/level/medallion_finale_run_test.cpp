// The running game with the shipped content plays the medallion level, entered
// directly from a profile whose chapter has its medallion level open: the
// player drags the three chips under the medallion piece, the piece drops to
// the bottom of its column and is collected, and the level is won. Its end is
// the medallion's finale, watched frame by frame: the medallion flies in, this
// level's part is set into it and completes it, the texts name it, a click or
// the idle pause fades it, and then the level summary opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "game/app/level_run_fixture.h"
#include "game/shell/field_chains.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "level_windows/a7_level_summary.h"
#include "shell/content_folder.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_draw_bounds.h"
#include "z_readers.h"
#include "z_unicode.h"

namespace shell {
namespace {

namespace M = level::G_MED;
namespace summary = level_windows::A7_LEVEL_SUMMARY;

// The medallion piece's column; the chips under it, and the hole under them.
constexpr int kPieceColumn = 8;
constexpr int kPieceRow = 1;
constexpr int kChipRows[] = {2, 3, 4};
constexpr int kHoleRow = 5;
// A frame's step, twice that of the other whole-game runs; the finale's
// times below are counted in frames of it.
constexpr float kFinaleFrameSeconds = 0.04f;
constexpr int kFramesPerSecond = static_cast<int>(1 / kFinaleFrameSeconds + 0.5f);

std::string textOf(const zest::TextNodePtr& node) { return zest::toNarrow(node->getWideText()); }

std::string fxName(const zest::NodePtr& node) {
    return node && node->getFx() ? node->getFx()->name() : std::string();
}

bool hasChild(const zest::NodePtr& parent, const zest::NodePtr& child) {
    const std::vector<zest::NodePtr>& all = parent->getChildren();
    return child && std::find(all.begin(), all.end(), child) != all.end();
}

int interfaceMs(const char* key) { return gameConfigLua().global("g_interface")[key].toInt(); }

zest::PointF interfacePoint(const char* key) {
    return zest::luaToVector(gameConfigLua().global("g_interface")[key]);
}

// What the run saw of the finale.
struct Finale {
    int phaseFrames[5] = {};
    bool launchRunning = false;
    float mainStartY = 0;
    float mainLandedX = 0, mainLandedY = 0;
    bool complete = false;
    bool placeSet = false, fullSet = false, ringOnTop = false;
    int partsAlreadySet = 0;
    std::string titleFxAtLanding, closeTitleFxAtLanding;
    float titleAlpha = 0, closeTitleAlpha = 1;
    // Frames from the landing on in which the part's words and the whole
    // medallion's both showed, one over the other: the titles, the lines.
    int titlesOverEachOther = 0, linesOverEachOther = 0;
    int framesWatchedFromLanding = 0;
    std::string title, description, continueFx;
    std::string fadeFx, titleFadeFx, continueFadeFx;
    int phaseAtSummary = -1;
};

class MedallionFinaleRun : public game_run_testing::LevelRunTest {
protected:
    enum class Leave { Click, Pause };

    // The three chips under the piece, dragged top to bottom.
    static std::vector<field::CellPos> chipsUnderThePiece() {
        std::vector<field::CellPos> path;
        for (int row : kChipRows) path.push_back({kPieceColumn, row});
        return path;
    }

    // Plays the level to the finale's summary; a click in the idle phase or
    // none at all ends the finale.
    void playThroughTheFinale(Leave leave) {
        ASSERT_FALSE(enterContentFolder().empty());
        writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
        writeUserFile("profile_0.lua", "is_play = 1;\nchapter_med = { 1,0,0,0,0 };\n");
        game_run_testing::ChainDrag drag;
        int lastPhase = -1;
        frameDelta = kFinaleFrameSeconds;
        playLevel(
            zest::platform::currentDir(),
            {
                {"the level plays and the field has come to rest",
                 [&](Platform&) {
                     if (!level::levelContext().levelRunning || !game_run_testing::fieldAtRest())
                         return false;
                     levelName = level::levelContext().levelName;
                     pieceAtStart = field::gameField().element(kPieceColumn, kPieceRow).kind ==
                                    field::KindMedallionPiece;
                     for (const field::CellPos& at : chipsUnderThePiece())
                         chipsOfOneColour =
                             chipsOfOneColour &&
                             game_run_testing::plainChip(field::cellIndex(at.column, at.row)) &&
                             field::gameField().element(at.column, at.row).kind ==
                                 field::gameField().element(kPieceColumn, kChipRows[0]).kind;
                     holeUnder = !field::gameField().cell(kPieceColumn, kHoleRow).present;
                     drag.start(chipsUnderThePiece());
                     return true;
                 }},
                {"the chips under the piece dragged", [&](Platform& p) { return drag.step(p); }},
                {"the piece falls and the field collects it",
                 [&](Platform&) {
                     if (!M::panel().partAdded) return false;
                     collectedAtFrame = frames;
                     return true;
                 }},
                {"the won level's count, hurried by a click as a player does; then the finale",
                 [&](Platform& p) {
                     watchFinale(p, leave, lastPhase);
                     if (!hurried && level::G_INTERFACE::state().winRunning &&
                         level::G_INTERFACE::state().step == 2)
                         hurried = clickWhen(p, true);
                     if (!M::panel().finale) return false;
                     finaleAtFrame = frames;
                     won = level::G_INTERFACE::state().winRequested;
                     seen.launchRunning = !M::panel().effects.isFinished(M::panel().launchKey);
                     seen.mainStartY = M::panel().main->getPosition().y;
                     return true;
                 }},
                {"the finale runs into the summary",
                 [&](Platform& p) {
                     watchFinale(p, leave, lastPhase);
                     if (!isWindowOpen(WindowId::A7_LEVEL_SUMMARY)) return false;
                     seen.phaseAtSummary = M::panel().phase;
                     return true;
                 }},
                {"the summary has come in",
                 [&](Platform& p) {
                     watchFinale(p, leave, lastPhase);
                     return settled(WindowId::A7_LEVEL_SUMMARY) && !summary::dialog().appearing;
                 }},
            },
            4000);
    }

    // One frame's look at the medallion panel; in the click variant the
    // player clicks once the texts have come in.
    void watchFinale(Platform& p, Leave leave, int& lastPhase) {
        const M::Panel& panel = M::panel();
        if (!panel.finale) return;
        ++seen.phaseFrames[std::clamp(panel.phase, 0, 4)];
        const bool entered = panel.phase != lastPhase;
        lastPhase = panel.phase;
        if (entered && panel.phase == 1) {
            const zest::hgeVector at = panel.main->getPosition();
            seen.mainLandedX = at.x;
            seen.mainLandedY = at.y;
            seen.complete = panel.complete;
            seen.placeSet = hasChild(panel.main, panel.place);
            seen.fullSet = hasChild(panel.main, panel.full);
            seen.ringOnTop = panel.main->getChildren().back() == panel.ring;
            for (const zest::NodePtr& placed : panel.placed)
                if (hasChild(panel.main, placed)) ++seen.partsAlreadySet;
            seen.titleFxAtLanding = fxName(panel.titleComplete);
            seen.closeTitleFxAtLanding = fxName(panel.titleClose);
        }
        if (panel.phase >= 1 && panel.phase <= 2) {
            ++seen.framesWatchedFromLanding;
            if (overEachOther(panel.titleClose, panel.titleComplete)) ++seen.titlesOverEachOther;
            if (overEachOther(panel.descClose, panel.descComplete)) ++seen.linesOverEachOther;
        }
        if (panel.phase == 2) {
            // The texts as they stand once the medallion rests.
            seen.titleAlpha = panel.titleComplete->getWorld().color.a;
            seen.closeTitleAlpha = panel.titleClose->getWorld().color.a;
            seen.title = textOf(panel.titleCompleteText);
            seen.description = textOf(panel.descComplete);
            seen.continueFx = fxName(panel.cont);
            if (leave == Leave::Click && !clicked && seen.phaseFrames[2] >= kClickAfterFrames) {
                const zest::hgeVector at = panel.main->getPosition();
                if (!pressed) p.injectMouse(at.x, at.y);
                clicked = clickWhen(p, true);
            }
        }
        if (entered && panel.phase == 3) {
            seen.fadeFx = fxName(panel.main);
            seen.titleFadeFx = fxName(panel.titleComplete);
            seen.continueFadeFx = fxName(panel.cont);
        }
    }

    // Both words show (a trace of either is seen) and their boxes overlap.
    static bool overEachOther(const zest::NodePtr& a, const zest::NodePtr& b) {
        constexpr float kUnseen = 0.01f;
        if (a->getWorld().color.a <= kUnseen || b->getWorld().color.a <= kUnseen) return false;
        const zest::DrawnBounds p = zest::measureTree(a), q = zest::measureTree(b);
        return p.any && q.any && p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
    }

    // Checks what every ending of the finale shares.
    void expectTheFinale() {
        expectEndReachedCleanly();
        EXPECT_EQ(levelName, "level_0_med_01");
        EXPECT_TRUE(pieceAtStart) << "the piece sits over the chips";
        EXPECT_TRUE(chipsOfOneColour) << "three plain chips of one colour hold it up";
        EXPECT_TRUE(holeUnder) << "a hole under the chips";
        ASSERT_GT(collectedAtFrame, 0) << "the field never collected the piece";
        EXPECT_TRUE(won);
        EXPECT_GT(finaleAtFrame, collectedAtFrame);

        // The medallion flies in from above the screen while the part is
        // launched towards it.
        const zest::PointF begin = interfacePoint("med_back_start_pos");
        const zest::PointF end = interfacePoint("med_back_end_pos");
        EXPECT_TRUE(seen.launchRunning);
        EXPECT_LT(seen.mainStartY, 0.0f);
        EXPECT_LT(seen.mainStartY, begin.y + (end.y - begin.y) / 2);
        EXPECT_GT(seen.phaseFrames[0], 1);
        EXPECT_NEAR(seen.mainLandedX, end.x, 1.0f);
        EXPECT_NEAR(seen.mainLandedY, end.y, 1.0f);

        // The level's part is the last of three: it is set and completes
        // the medallion, over the two set before.
        EXPECT_TRUE(seen.complete);
        EXPECT_TRUE(seen.placeSet);
        EXPECT_TRUE(seen.fullSet);
        EXPECT_TRUE(seen.ringOnTop);
        EXPECT_EQ(seen.partsAlreadySet, 2);
        EXPECT_EQ(seen.titleFxAtLanding, "g_med_title_complete_app");
        EXPECT_EQ(seen.closeTitleFxAtLanding, "g_med_title_close_change");
        // The landing holds for its time before the idle phase.
        EXPECT_GE(seen.phaseFrames[1],
                  interfaceMs("med_start_time_startcomplete") * kFramesPerSecond / 1000 - 2);

        // The texts name the whole medallion; the part's own title has gone.
        EXPECT_EQ(seen.title, shell::displayText("g_med", "title_prometheus"));
        EXPECT_FALSE(seen.title.empty());
        EXPECT_EQ(seen.description, shell::displayText("g_med", "desc_complete"));
        EXPECT_GT(seen.titleAlpha, 0.9f);
        EXPECT_LT(seen.closeTitleAlpha, 0.1f);
        // The part's words are gone before the whole medallion's come in
        // their place: in no frame do the two stand over each other.
        EXPECT_GT(seen.framesWatchedFromLanding, 0);
        EXPECT_EQ(seen.titlesOverEachOther, 0);
        EXPECT_EQ(seen.linesOverEachOther, 0);
        EXPECT_EQ(seen.continueFx, "g_med_continue_app");

        // It fades, and then the summary opens.
        EXPECT_EQ(seen.fadeFx, "g_med_dis");
        EXPECT_EQ(seen.titleFadeFx, "g_med_title_complete_dis");
        EXPECT_EQ(seen.continueFadeFx, "g_med_continue_dis");
        EXPECT_GE(seen.phaseFrames[3], interfaceMs("med_start_time_dis") * kFramesPerSecond / 1000);
        EXPECT_EQ(seen.phaseAtSummary, 4);
        EXPECT_TRUE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
    }

    // The click comes once the texts have had time to come in.
    static constexpr int kClickAfterFrames = kFramesPerSecond;

    std::string levelName;
    bool pieceAtStart = false;
    bool chipsOfOneColour = true;
    bool holeUnder = false;
    bool won = false;
    bool clicked = false;
    bool hurried = false;
    int collectedAtFrame = 0;
    int finaleAtFrame = 0;
    Finale seen;
};

TEST_F(MedallionFinaleRun, AClickFadesTheWholeMedallionAndTheSummaryOpens) {
    playThroughTheFinale(Leave::Click);
    expectTheFinale();
    // The click cut the idle wait short.
    const int idleFrames = interfaceMs("med_start_time_idle") * kFramesPerSecond / 1000;
    EXPECT_LE(seen.phaseFrames[2], kClickAfterFrames + 4);
    EXPECT_LT(seen.phaseFrames[2], idleFrames);
}

TEST_F(MedallionFinaleRun, TheIdlePauseFadesTheWholeMedallionAndTheSummaryOpens) {
    playThroughTheFinale(Leave::Pause);
    expectTheFinale();
    const int idleFrames = interfaceMs("med_start_time_idle") * kFramesPerSecond / 1000;
    EXPECT_GE(seen.phaseFrames[2], idleFrames - 2);
    EXPECT_LE(seen.phaseFrames[2], idleFrames + 2);
}

}  // namespace
}  // namespace shell
