#include "field/field_waves.h"

#include <boost/format.hpp>
#include <string>

#include "field/blink_wave.h"
#include "field/field_model.h"
#include "field/hex_neighbours.h"
#include "field/played_level.h"
#include "shell/game_config.h"
#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"

namespace field {

namespace {

// Steps every cell holds before a build; a real step like any other, which
// is why only reached cells spread the wave.
constexpr int kUnbuiltStep = 16;

void warn(const boost::format& message) { ZLOGF(zest::kLogWarning, message); }

void placeSeeds(GameField& f, const zest::Lua::StackValue& list) {
    const std::string& level = playedLevel().levelName;
    f.waveSeedCount = list[1].toInt();
    for (int k = 1; k <= f.waveSeedCount; ++k) {
        const int column = list[2 * k].toInt();
        const int row = list[2 * k + 1].toInt();
        if (!insideGrid(column, row)) {
            warn(boost::format("level [%1%]: wave seed %2% at (%3%, %4%) lies off the field; "
                               "skipped") %
                 level % k % column % row);
            continue;
        }
        FieldCell& seed = f.cell(column, row);
        seed.waveStep = 0;
        seed.appearDelay = 0;
        seed.waveVisited = true;
    }
}

// One scan of step `s`: the reached cells of that step pass the wave to their
// unreached present neighbours. Returns how many cells it reached.
int spreadStep(GameField& f, int s, int delay) {
    int reached = 0;
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        if (!c.present || !c.waveVisited || c.waveStep != s) return;
        neighbourCells(column, row, 0, RuleGeometry);
        const CellPos* around = neighbourRow(RuleGeometry);
        for (int d = 0; d < kHexDirections; ++d) {
            if (around[d].column < 0) continue;
            FieldCell& n = f.cell(around[d].column, around[d].row);
            if (!n.present || n.waveVisited) continue;
            n.waveVisited = true;
            n.waveStep = s + 1;
            n.appearDelay = delay * (s + 1);
            ++reached;
        }
    });
    return reached;
}

// The cells no seed reached come one step after the last one.
void placeUnreached(GameField& f, int lastStep, int delay) {
    int unreached = 0;
    for (FieldCell& c : f.cells) {
        if (!c.present || c.waveVisited) continue;
        c.waveVisited = true;
        c.waveStep = lastStep + 1;
        c.appearDelay = delay * (lastStep + 1);
        ++unreached;
    }
    if (unreached > 0)
        warn(boost::format("level [%1%]: %2% cell(s) no wave seed reaches; they come last") %
             playedLevel().levelName % unreached);
}

void eachAppearedCell(const char* fx) {
    GameField& f = gameField();
    forEachCellByRows([&](int column, int row) {
        if (f.cell(column, row).present && f.cell(column, row).shown)
            playWaveEffect(column, row, fx);
    });
}

void clearSelection(GameField& f) {
    forEachCellByIndex([&](int i) {
        f.elements[i].arrowShown = false;
        f.cells[i].inChain = false;
    });
}

}  // namespace

void forEachWaveNode(int column, int row, const std::function<void(const zest::NodePtr&)>& visit) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    const FieldElement& e = f.element(column, row);
    auto offer = [&visit](const zest::NodePtr& node) {
        if (node) visit(node);
    };
    if (e.feather) offer(e.secondNode);
    if (c.lockHits > 0) offer(c.lockNode);
    offer(c.tileNode);
    if (c.inChain && f.resolutionPhase != ResolutionPhase::KnockingOff) offer(c.chainNode);
    if (c.monolithGrade >= 0)
        offer(c.monolithNode);
    else if (c.monolithGrade == -1 && c.occupied)
        offer(e.node);
    for (int d = 0; d < kHexDirections; ++d)
        if (e.borderPresent[d]) offer(e.borderNodes[d]);
}

void playWaveEffect(int column, int row, const char* fx) {
    forEachWaveNode(column, row, [fx](const zest::NodePtr& node) { node->setFx(fx); });
}

void buildWaveSteps() {
    GameField& f = gameField();
    // Cleared here as well as by the field step: a wave that ended in its
    // first frame would leave its marks, and the next build would spread
    // nothing.
    for (FieldCell& c : f.cells) {
        c.waveStep = kUnbuiltStep;
        c.waveVisited = false;
    }
    f.waveSeedCount = 0;
    int delay = 0;
    // The level start checks the entry; a level without one still comes up,
    // all at once.
    zest::Lua::StackValue table = shell::gameConfigLua().global("levels_fieldappear");
    bool seeded = false;
    if (table.isTable()) {
        delay = table["time_do_poyavlenie_tile"].toInt();
        zest::Lua::StackValue entry = table[playedLevel().levelName];
        if (entry.isTable() && entry[1].isTable()) {
            placeSeeds(f, entry[1]);
            seeded = true;
        }
    }
    if (!seeded)
        warn(boost::format("level [%1%] has no wave seeds in [levels_fieldappear]") %
             playedLevel().levelName);
    int s = 0;
    while (spreadStep(f, s, delay) > 0) ++s;
    placeUnreached(f, s, delay);
}

void startFieldAppearance() { buildAppearanceWave(); }

void buildAppearanceWave() {
    gameField().appearanceRunning = true;
    buildWaveSteps();
}

void updateAppearance() {
    GameField& f = gameField();
    int waiting = 0;
    forEachCellByRows([&](int column, int row) {
        FieldCell& c = f.cell(column, row);
        if (!c.present || c.shown) return;
        if (c.appearDelay > f.waveClock) {
            ++waiting;
            return;
        }
        playWaveEffect(column, row, "Poyavlenie");
        c.shown = true;
    });
    if (waiting > 0) return;
    f.appearanceRunning = false;
    f.busy.fieldShown = true;
    f.blinkStopped = false;
}

void startLevelFailedWave() {
    gameField().levelFailedWave[0] = true;
    playLevelFailedWave();
}

void playLevelFailedWave() {
    GameField& f = gameField();
    if (f.levelFailedWave[0]) {
        clearSelection(f);
        forEachCellByIndex([&](int i) {
            if (f.cells[i].present) f.elements[i].blinkFlag = false;
        });
        f.busy.fieldShown = false;
        f.fieldWaveEffects.clear();
        f.generalEffects.clear();
        f.blinkEffects.clear();
        f.levelFailedWave[0] = false;
        f.levelFailedRunning = true;
        f.fieldLost = true;
        f.waveClock = 0;
        buildWaveSteps();
    }
    // The field step adds the frame time as well: the closing wave runs at
    // twice the appearance's pace.
    f.waveClock += zest::getFrameDeltaMs();
    int waiting = 0;
    forEachCellByRows([&](int column, int row) {
        FieldCell& c = f.cell(column, row);
        if (!c.present || c.failedWaveDone) return;
        if (f.waveClock < c.appearDelay) {
            ++waiting;
            return;
        }
        playWaveEffect(column, row, "Poyavl_LevelFailed");
        c.failedWaveDone = true;
    });
    if (waiting > 0) return;
    f.levelFailedRunning = false;
    for (FieldCell& c : f.cells)
        if (c.present) c.failedWaveDone = false;
}

void showField() {
    GameField& f = gameField();
    f.busy.fieldShown = true;
    f.blinkStopped = false;
    eachAppearedCell("Poyavl_Show");
}

void hideField() {
    GameField& f = gameField();
    clearSelection(f);
    f.busy.fieldShown = false;
    f.fieldWaveEffects.clear();
    f.generalEffects.clear();
    stopBlinkWave();
    // Only a hint on show is withdrawn, and only the cells its group still
    // names: a free entry names no cell.
    if (f.hintShown && f.shownHint >= 0 && f.shownHint < kHintChains) {
        for (HintEntry& entry : f.hintChains[f.shownHint].cells) {
            if (!entry.used) continue;
            f.cell(entry.column, entry.row).hintShown = false;
            entry.release();
        }
    }
    f.hintShown = false;
    eachAppearedCell("Poyavl_Hide");
}

}  // namespace field
