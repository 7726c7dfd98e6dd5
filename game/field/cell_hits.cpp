/*
 * Applies the effects of a hit to one cell of the shared field: its tile layers, its lock and its
 * element, and also puts a new falling element into a cell. A lock shields what is under it, so
 * hitTile and knockElement do nothing while lock hits remain. The callers must therefore mind the
 * order: hitting the lock first can open the cell for the calls that follow.
 */
#include "field/cell_hits.h"

#include "field/debris.h"
#include "field/element_flights.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "shell/scene_nodes.h"

namespace field {

void hitTile(int column, int row, int slot, int layer) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    if (c.lockHits > 0 || !c.hitSources[slot]) return;
    // Gold and task progress are reported before the count drops, so only a hit that finds a layer
    // pays. With none left the count goes to -1 and is put back to 0.
    if (c.tileLayers > 0) {
        reportGold(GoldFromTile, 100, column, row);
        reportTaskProgress(TaskTile, 1, 0);
    }
    if (--c.tileLayers < 0) {
        c.tileLayers = 0;
        return;
    }
    const int left = c.tileLayers;
    // The tile node is rebuilt only when two layers or fewer remain: going from 4 to 3 changes
    // just the count, going from 3 to 2 makes a new node.
    if (left > 2) return;
    createTileNode(column, row, left);
    for (int record = 0; record < kCellCount; ++record) {
        // Each record owns kTileBreakLayers neighbouring slots, one per layer, so `layer` must
        // stay below that number. The search takes the first record whose slot for this layer is
        // free.
        TileBreakSlot& s = f.tileBreakSlots[record * kTileBreakLayers + layer];
        if (s.active) continue;
        s.active = true;
        f.tileBreakPending = true;
        refreshTileNode(left, record);
        // The broken layer falls apart over the cell; a full pool skips it.
        f.generalEffects.playCloneMoving(s.node, "tile_break", static_cast<float>(c.x),
                                         static_cast<float>(c.y), static_cast<float>(c.x),
                                         static_cast<float>(c.y));
        return;
    }
}

void hitLock(int column, int row, int slot) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    if (c.lockHits <= 0) return;
    // The old lock node goes before the count drops, and a new one is made only if hits remain, so
    // the picture matches the new count.
    destroyLock(column, row);
    --c.lockHits;
    if (f.element(column, row).hitTimes[slot] > 0) scoreAtCell("score_lock", column, row);
    if (c.lockHits > 0)
        createLockNode(column, row);
    else
        c.lockHits = 0;
}

void knockElement(int column, int row, int, int) {
    // Only a cell already marked vacated gives up its element; collectAtBottom sets that mark
    // before it calls here.
    const FieldCell& c = gameField().cell(column, row);
    if (c.lockHits > 0 || !c.vacated) return;
    const int kind = gameField().element(column, row).kind;
    if (isChipKind(kind)) {
        flyElement(kind, column, row);
    } else if (kind == KindCoin) {
        reportGold(GoldFromCoin, 100, column, row);
        reportTaskProgress(TaskCoin, 1, 0);
    } else if (kind == KindCoinBunch) {
        reportGold(GoldFromCoinBunch, 100, column, row);
        reportTaskProgress(TaskCoin, 1, 0);
    }
}

void setCellElement(int column, int row, int kind, int) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    e.kind = kind;
    e.skin = isChipKind(kind) ? f.chipSkins.skin[kind] : -1;
    createElementNode(column, row);
    e.x = c.x;
    // The element starts above the field in its own column and falls straight down: for a cell at
    // y = 200 it covers 240 pixels.
    e.y = -40;
    e.targetX = c.x;
    e.targetY = c.y;
    c.occupied = true;
    e.hasElement = true;
    e.moving = true;
    e.bouncePending = true;
    e.blackShell = false;
    e.feather = false;
    e.heroTarget = false;
    e.node->setFx("padenie_el_na_pole");
    const zest::FxPtr fx = e.node->getFx();
    // The effect is given this fall's start and target here, because setFx received only its name.
    if (fx)
        fx->restart(static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.targetX),
                    static_cast<float>(e.targetY), zest::Fx::kRestartCoordsOnly);
}

}  // namespace field
