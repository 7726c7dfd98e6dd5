/*
 * Plays the small effects of a waiting field: a blink on a random free chip, delayed blinks that
 * run on each element's own timer, and flashes over the tile cells. The blinks go through
 * blinkEffects and the tile flashes through fieldWaveEffects. The functions leave timing behind
 * for the field: updateBlinkTimers arms the next blink wave, and flashTipTiles sets
 * tipTileWavePause.
 */
#include "field/idle_effects.h"

#include <boost/format.hpp>

#include "field/field_model.h"
#include "field/field_reports.h"
#include "shell/game_config.h"
#include "z_core.h"
#include "z_geometry.h"
#include "z_random.h"

namespace field {

namespace {

bool isFreeChip(const FieldCell& c, const FieldElement& e) {
    return c.present && c.occupied && isChipKind(e.kind) && !e.blackShell;
}

// A negative skin takes number 20: skin 3 gives "mig_el_3", skin -1 gives "mig_el_20".
std::string blinkNode(int skin) {
    return (boost::format("mig_el_%1%") % (skin < 0 ? 20 : skin)).str();
}

// The tile cells, rows outermost; returns their count.
int listTileCells(int list[kCellCount]) {
    const GameField& f = gameField();
    int n = 0;
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        if (c.present && c.tileLayers > 0) list[n++] = cellIndex(column, row);
    });
    return n;
}

// Every tile cell flashes in turn, 4 ms per pixel from a random one of them.
// A cell whose flash finds the pool full is left out.
void tileWave(const int tiles[], int n) {
    GameField& f = gameField();
    // Without tiles there is no origin to draw, so this check must stay ahead of the random pick.
    if (n <= 0) return;
    const FieldCell& origin = f.cells[tiles[zest::randomInRange(0, n)]];
    for (int t = 0; t < n; ++t) {
        const FieldCell& c = f.cells[tiles[t]];
        const int key = f.fieldWaveEffects.playAt("mig_tile", "mig_tile", static_cast<float>(c.x),
                                                  static_cast<float>(c.y));
        if (key < 0) continue;
        const NodePtr node = f.fieldWaveEffects.nodeAt(f.fieldWaveEffects.slotOfKey(key));
        const zest::FxPtr fx = node ? node->getFx() : nullptr;
        if (!fx) continue;
        // The delay grows with the distance from the origin: a tile 50 pixels away waits 200 ms,
        // the origin itself 0.
        fx->setPause(static_cast<float>(4 * zest::intDistance(origin.x, origin.y, c.x, c.y)), 0.0f);
    }
}

// Entry `i` of the list `g_interface[key]`; 0 when the list is missing.
int listValue(const zest::Lua::StackValue& ui, const char* key, int i) {
    zest::Lua::StackValue list = ui[key];
    return list.isTable() ? list[i].toInt() : 0;
}

}  // namespace

void pickBlinkingChips() {
    GameField& f = gameField();
    int candidates[kCellCount];
    int count = 0;
    forEachCellByRows([&](int column, int row) {
        if (isFreeChip(f.cell(column, row), f.element(column, row)))
            candidates[count++] = cellIndex(column, row);
    });
    if (count == 0) return;
    const int i = candidates[zest::randomInRange(0, count)];
    const FieldCell& c = f.cells[i];
    f.blinkEffects.playAt(blinkNode(f.elements[i].skin), "mig_el", static_cast<float>(c.x),
                          static_cast<float>(c.y));
}

void updateBlinkTimers() {
    GameField& f = gameField();
    const int dt = zest::getFrameDeltaMs();
    int pending = 0;
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        FieldElement& e = f.element(column, row);
        if (!c.present || !e.blinkFlag) return;
        // Counts the blinks still waiting after this pass, so each branch that cancels or plays
        // one takes it off again.
        ++pending;
        // The chip may have been hovered, taken or covered since its blink was planned; the blink
        // is then dropped rather than delayed.
        if (e.hovered || !isFreeChip(c, e)) {
            e.blinkFlag = false;
            --pending;
            return;
        }
        e.blinkElapsed += dt;
        if (e.blinkElapsed < e.blinkDelay) return;
        --pending;
        e.blinkFlag = false;
        e.hoverBlinkKey = f.blinkEffects.playAt(blinkNode(e.skin), "mig_el",
                                                static_cast<float>(c.x), static_cast<float>(c.y));
    });
    // A pass that finds no flag set also gets past this line, so each such call puts the wave
    // clock back to 0.
    if (pending > 0) return;
    f.blinkWaveArmed = true;
    f.blinkWaveClock = 0;
}

void flashTipTiles() {
    GameField& f = gameField();
    int tiles[kCellCount];
    const int n = listTileCells(tiles);
    zest::Lua::StackValue ui = shell::gameConfigLua().global("g_interface");
    if (!openTaskOfKind(TaskTile, 0)) {
        f.tipTileWavePause = listValue(ui, "tip_tile_wavepause", 1);
        tileWave(tiles, n);
        return;
    }
    f.tipTileWavePause = ui["tip_tile_flash_time"].toInt();
    // Counting down lets the lowest matching entry win. With limits {30, 20, 10} and 25 tiles,
    // entry 3 is set first and entry 2 replaces it; with no match the flash time stays.
    for (int k = 3; k >= 1; --k)
        if (n > listValue(ui, "tip_tile_num", k))
            f.tipTileWavePause = listValue(ui, "tip_tile_wavepause", k);
    // Above this number the tiles flash as a wave; up to and including it they all flash at once,
    // with no delay.
    if (n > ui["tip_tile_flashnum"].toInt()) {
        tileWave(tiles, n);
        return;
    }
    for (int t = 0; t < n; ++t) {
        const FieldCell& c = f.cells[tiles[t]];
        f.fieldWaveEffects.playAt("mig_tile_flash", "mig_tile_flash", static_cast<float>(c.x),
                                  static_cast<float>(c.y));
    }
}

}  // namespace field
