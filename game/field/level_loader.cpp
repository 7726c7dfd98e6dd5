/*
 * Builds the starting field of a level from its Lua data. resetFieldForLevel wipes the shared
 * GameField, has loadFieldLevel read the level, then fills in chips and draws the border around
 * the result. loadFieldLevel takes the origin first, because readTiles derives the cell centres
 * from it, and the tiles before the predefined elements, which build on the cells' positions and
 * flags. Entries are applied in list order, so an earlier one can decide what a later one on the
 * same cell may do. Counters rise along the way as tiles, gems, stones, monoliths and the like are
 * placed.
 */
#include "field/level_loader.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "field/chip_skins.h"
#include "field/element_nodes.h"
#include "field/field_border.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/spawn_schedule.h"
#include "shell/game_config.h"
#include "z_log.h"
#include "z_random.h"

namespace field {

namespace {

using zest::Lua::StackValue;

bool isSpecialKind(int kind) { return kind >= KindLineUrDl && kind <= KindMegaBomb; }

void readTriple(const StackValue& entry, const char* key, int* out) {
    // Lua lists start at 1, so entries 1 to 3 land in out[0] to out[2].
    StackValue t = entry[key];
    for (int i = 0; i < 3; ++i) out[i] = t[i + 1].toInt();
}

void readPrizes(const StackValue& entry, FieldElement& e) {
    readTriple(entry, "score", e.prizeScore);
    readTriple(entry, "gold", e.prizeGold);
    readTriple(entry, "spec", e.prizeSpec);
    readTriple(entry, "time", e.prizeTime);
    readTriple(entry, "coin", e.prizeCoin);
}

void readTiles(GameField& f, const StackValue& tiles) {
    for (int row = 0; row < kRows; ++row) {
        // Rows are named from zero, "yy_0" onwards, while the columns inside a row count from 1.
        StackValue rowTable = tiles[(boost::format("yy_%i") % row).str()];
        for (int column = 0; column < kColumns; ++column) {
            const int i = cellIndex(column, row);
            FieldCell& c = f.cells[i];
            const PixelPos p = cellCentre(f.originX, f.originY, column, row);
            c.x = p.x;
            c.y = p.y;
            const int v = rowTable[column + 1].toInt();
            c.present = v >= 1;
            // The value holds presence and layers together: 0 is no cell (-1 layers), 1 a cell
            // without a tile, 3 a cell with two layers.
            c.tileLayers = v >= 1 ? v - 1 : -1;
            if (c.present) createTileNode(column, row, c.tileLayers);
            // Counts cells, not layers: a cell with two layers adds one.
            if (v >= 2) ++f.counters.value[CountTiledCells];
            f.elements[i].kind = 0;
        }
    }
}

void readTrigger(GameField& f, const StackValue& entry, FieldElement& e, int index) {
    e.triggerEffect = entry["effect"].toInt();
    const int product = entry["el_vozd"].toInt();
    // Level files number stones and gems differently from the field's kinds; any other product
    // code is used as the kind itself.
    e.triggerProduct = product == CodeStone ? KindStone : product == CodeGem ? KindGem : product;
    e.triggerColour = entry["cvet"].toInt();
    int listed = entry["kol_el"].toInt();
    if (listed > kCellCount) {
        ZLOGF(zest::kLogWarning,
              boost::format("level [%1%]: trigger entry %2% lists %3% cells, only %4% are kept") %
                  playedLevel().levelName % index % listed % kCellCount);
        // The element's cell lists have room for kCellCount entries, so a longer list would write
        // past their end.
        listed = kCellCount;
    }
    int count = 0;
    if (listed > 0) {
        StackValue cells = entry["cell"];
        for (int j = 1; j <= listed; ++j) {
            StackValue pos = cells[j];
            const int column = pos[1].toInt();
            const int row = pos[2].toInt();
            if (!insideGrid(column, row)) {
                ZLOGF(zest::kLogWarning,
                      boost::format("level [%1%]: trigger entry %2% cell (%3%, %4%) lies off the "
                                    "field; skipped") %
                          playedLevel().levelName % index % column % row);
                continue;
            }
            // count advances only for accepted cells, so the lists have no gaps: if the second of
            // three cells is off the field, the third goes to index 1.
            e.triggerCellColumn[count] = column;
            e.triggerCellRow[count] = row;
            ++count;
            // Effect 1 takes the listed cells off the field for now. readTiles has run already and
            // would otherwise set present again.
            if (e.triggerEffect == 1) {
                FieldCell& hidden = f.cell(column, row);
                hidden.present = false;
                hidden.shown = true;
            }
        }
    }
    e.triggerCellCount = count;
}

// Monoliths, locks and feathers (codes 81..99).
void applyCellCode(GameField& f, const StackValue& entry, int code, int column, int row) {
    const int i = cellIndex(column, row);
    FieldCell& c = f.cells[i];
    FieldElement& e = f.elements[i];
    if (code >= CodeLock1 && code <= CodeLock5) {
        c.monolithGrade = -1;
        // Code 93 gives a lock of 3 hits. There is no check for an occupied cell, so a lock can
        // lie over an element placed by an earlier entry.
        c.lockHits = code - 90;
        createLockNode(column, row);
    } else if (code >= CodeMonolith0 && code <= CodeMonolith2) {
        // An element listed earlier keeps its cell. Returning here also keeps the monolith out of
        // the counters.
        if (c.occupied) return;
        // A monolith is gone once its grade drops below 0, so grade 2 takes three hits.
        c.monolithGrade = code - CodeMonolith0;
        c.lockHits = 0;
        c.megaMonolith = false;
        c.monolithGem = entry["drag_kam"].toInt();
        if (c.monolithGem == 0) {
            e.monolithContent = zest::randomInRange(0, 3);
        } else {
            // Gem number n is stored as n + 2, so gem 1 becomes content 3; without a gem the
            // content is drawn at random.
            e.monolithContent = c.monolithGem + 2;
            ++f.counters.value[CountGems];
        }
        StackValue chance = entry["ver_priza"];
        e.prizeChance[0] = chance[1].toInt();
        e.prizeChance[1] = chance[2].toInt();
        readPrizes(entry, e);
        createMonolithNode(column, row);
        ++f.counters.value[CountMonoliths];
        ++f.monolithTotal;
    } else if (code == CodeMegaMonolith) {
        if (c.occupied) return;
        // Grade 0 makes a single hit in updateMonoliths enough: it clears the mega flag and takes
        // the grade to -1.
        c.monolithGrade = 0;
        c.lockHits = 0;
        c.megaMonolith = true;
        ++f.counters.value[CountMonoliths];
        ++f.monolithTotal;
        createMonolithNode(column, row);
    } else if (code == CodeFeather) {
        e.feather = true;
        createFeatherNode(column, row);
        ++f.counters.value[CountFeathers];
    }
}

void applyEntry(GameField& f, const StackValue& entry, int index) {
    const int code = entry["element"].toInt();
    StackValue pos = entry["pos"];
    const int column = pos[1].toInt();
    const int row = pos[2].toInt();
    // This must come before cellIndex, whose result indexes the cell and element arrays.
    if (!insideGrid(column, row)) {
        ZLOGF(zest::kLogWarning,
              boost::format("level [%1%]: predefined element %2% at (%3%, %4%) lies off the field; "
                            "skipped") %
                  playedLevel().levelName % index % column % row);
        return;
    }
    const int i = cellIndex(column, row);
    FieldCell& c = f.cells[i];
    FieldElement& e = f.elements[i];

    if (code == CodeKeepEmpty) {
        f.keepEmpty[i] = true;
        e.kind = 0;
        return;
    }
    const bool elementCode = (code >= 0 && code <= 80) ||
                             (code >= CodeBlackChipFirst && code <= CodeBlackChipLast) ||
                             code == CodeMedallionPiece;
    if (elementCode) {
        if (code <= CodeChipLast) {
            e.skin = code;
            // A result of -1 means the chip is not placed: the cell stays unoccupied and gets no
            // node. The black chips below follow the same rule.
            e.kind = colourSlotOfSkin(code);
        } else if (code <= 80) {
            e.kind = code;
        } else if (code >= CodeBlackChipFirst && code <= CodeBlackChipLast) {
            e.skin = code - CodeBlackChipFirst;
            e.kind = colourSlotOfSkin(e.skin);
            if (e.kind != -1) e.blackShell = true;
        }
        // A medallion piece matches no branch above, so it passes here on the 0 that readTiles
        // left in kind and gets its real kind further down.
        if (e.kind != -1) {
            e.hasElement = true;
            c.occupied = true;
            e.x = e.targetX = c.x;
            e.y = e.targetY = c.y;
            e.moving = false;
            e.specialFired = false;
        }
        // A negative time marks a free hit slot; a leftover 0 would count as a hit that is already
        // due.
        std::fill(e.hitTimes, e.hitTimes + kHitSlots, -1);
        std::fill(e.hitDone, e.hitDone + kHitSlots, false);
        // The black chip's node needs the element's position set above.
        if (code >= CodeBlackChipFirst && code <= CodeBlackChipLast && e.kind != -1)
            showBlackChip(column, row, true);

        if (code == CodeMedallionPiece) {
            e.kind = KindMedallionPiece;
            createMedallionPieceNode(column, row);
            fieldHooks().medallionPiecePlaced();
        } else if (code == CodeGem) {
            // The level code was copied into kind above and is replaced here by the field's own
            // kind, before the test for specials looks at it.
            e.kind = KindGem;
            e.gemNumber = entry["nom"].toInt();
            ++f.counters.value[CountGems];
        } else if (code == CodeStone) {
            e.kind = KindStone;
            e.stoneVariant = zest::randomInRange(0, 5);
            ++f.counters.value[CountStones];
        } else {
            e.stoneVariant = -1;
        }
        if (isSpecialKind(e.kind)) ++f.counters.value[CountSpecials];
        if (code == KindChest) {
            readPrizes(entry, e);
            ++f.counters.value[CountChests];
        } else if (code == KindTrigger) {
            readTrigger(f, entry, e, index);
        } else if (code == KindKey || code == KindDoor) {
            e.pairNumber = entry["tip_dver"].toInt();
        }
        // Black chips and medallion pieces already have their nodes. The others get theirs only
        // here, once kind, gem number and stone variant are set.
        if (!e.blackShell && code != CodeMedallionPiece && e.kind != -1) {
            createElementNode(column, row);
            placeElementNode(column, row);
        }
        return;
    }
    // Codes that match neither group, such as 85 or 150, change nothing and give no warning.
    if (code >= CodeMonolith0 && code <= CodeFeather) applyCellCode(f, entry, code, column, row);
}

}  // namespace

bool resetFieldForLevel() {
    // Has to come first, since it would wipe whatever was set before it.
    resetGameField();
    GameField& f = gameField();
    StackValue gInterface = shell::gameConfigLua().global("g_interface");
    StackValue flash = gInterface["effect_chip_flash_time"];
    f.chipFlashPeriod = zest::randomInRange(flash[1].toInt(), flash[2].toInt());
    createSelectionMarkers();

    loadFieldLevel();
    // The fill follows the predefined elements so that they are already in place, and the border
    // comes after triggers have hidden their cells.
    fillFieldWithChips();
    rebuildFieldBorder(0, 0);

    forEachCellByIndex([&](int i) {
        // Cells are numbered column by column: index kRows + 2 is column 1, row 2.
        const FieldCell& c = f.cells[i];
        if (c.present && c.occupied && c.monolithGrade < 0)
            setElementFx(i / kRows, i % kRows, "nofx");
    });

    f.tipTileWavePause = gInterface["tip_tile_wavepause"][1].toInt();
    f.idleBlinkDelay = zest::randomInRange(5000, 10000);

    if (playedLevel().levelModeName == "bonus")
        f.bonusCollapse = shell::debugFlags().is_bonus_level_collapse;
    return true;
}

void loadFieldLevel() {
    GameField& f = gameField();
    zest::Lua::State& config = shell::gameConfigLua();
    const std::string& name = playedLevel().levelName;

    StackValue startxy = config.global("levels_startxy")[name];
    f.originX = startxy[1].toInt();
    f.originY = startxy[2].toInt();
    StackValue chips = config.global("levels_chips")[name];
    readChipSkins(chips);
    readSpawnSchedules(config.global("levels_ver")[name], chips["num"].toInt());
    f.hintIdleTime = config.global("levels_hints_time")[name].toInt();

    zest::Lua::State* level = playedLevel().levelScript.get();
    if (!level) {
        // The origin, skins, schedules and hint time are set by now, but no cell has been made
        // present.
        ZLOGF(zest::kLogError, boost::format("level [%1%] has no script state") % name);
        return;
    }
    readTiles(f, level->global("tiles"));

    StackValue entries = level->global("predefined_element");
    // A level may do without predefined elements; the tiles have no such way out.
    if (!entries.isTable()) return;
    const int count = entries.length();
    for (int i = 1; i <= count; ++i) applyEntry(f, entries[i], i);
}

}  // namespace field
