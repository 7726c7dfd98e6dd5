/*
 * Fires the hits scheduled on the chain's cells as the hit clock reaches them. knockOffChain is
 * called again and again; hit times, done flags and the marks for the chain's score and coins all
 * live in the shared GameField. Each due hit goes through fireHit, which knocks at the element of
 * an occupied cell or goes straight to the tile and lock of an empty one. The first hit on an
 * occupied cell scores the chain. Once the chain's own hits, those of time 0, are done its tail
 * becomes coins, and a pass that finds nothing pending hands over to the refill.
 */
#include "field/knock_off.h"

#include <algorithm>

#include "field/cell_hits.h"
#include "field/chain_input.h"
#include "field/debris.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/monolith_hits.h"
#include "field/triggers.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "z_sound.h"

namespace field {

namespace {

// This is a range test, so every kind numbered between the two counts as special.
bool isSpecial(int kind) { return kind >= KindLineUrDl && kind <= KindMegaBomb; }

// Gems, medallion pieces, chests and keys are not knocked out: they leave by
// collection at the bottom.
bool staysAfterKnock(int kind) {
    return kind == KindGem || kind == KindMedallionPiece || kind == KindChest || kind == KindKey;
}

// The chain's score, once, at its last link: its length's score and each
// link's bonus, lock and tile share, all times the combo counter.
void scoreChain() {
    GameField& f = gameField();
    // The flag drops before the early return below, so a knock-off without a chain clears it too.
    // The zero makes the coin step in knockOffChain due.
    f.chainScorePending = false;
    f.chainCoinsDone = 0;
    // A knock-off a combo element started has no chain to score.
    if (f.chainLength <= 0) return;
    const int combo = f.comboCounter;
    // The table is read one past the chain's length and no further than entry 15: a chain of 3
    // reads entry 4, chains of 14 or more share entry 15.
    const int index = std::min(f.chainLength + 1, 15);
    int sum = shell::gameConfigLua().global("g_interface")["score_chain"][index].toInt() * combo;
    const int bonus = interfaceValue("score_chain_bonus") * combo;
    const int tile = interfaceValue("score_chain_tile") * combo;
    const int lock = interfaceValue("score_lock") * combo;
    const int links = std::min(f.chainLength, kCellCount);
    for (int i = 0; i < links; ++i) {
        const ChainLink& link = f.chain[i];
        if (isSpecial(f.element(link.column, link.row).kind)) sum += bonus;
        if (f.cell(link.column, link.row).tileLayers > 0) sum += tile;
        if (f.cell(link.column, link.row).lockHits > 0) sum += lock;
    }
    const ChainLink& last = f.chain[links - 1];
    reportScore(sum, last.column, last.row);
    if (combo > 1) reportCombo(combo, last.column, last.row);
}

// A hit fires on an occupied cell.
void knockOccupied(int column, int row, int slot) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    const int time = e.hitTimes[slot];
    const int kind = e.kind;
    // Read once, before hitLock at the end: a hit that takes the last lock still treats the
    // element as locked, so knocking it out needs another hit.
    const bool locked = c.lockHits > 0;

    // This has to come before the changes below, because scoreChain reads the kinds, tile layers
    // and locks of the links as they still stand.
    if (f.chainScorePending) scoreChain();

    if (isSpecial(kind)) {
        // Hits of time 0 are the chain's own, and scoreChain has already paid their bonus; only
        // later hits score at the cell.
        if (time > 0) scoreAtCell("score_chain_bonus", column, row);
        zest::playSound("g_lightning", zest::kDefaultFade);
    }
    if (isChipKind(kind) && time > 0) {
        if (c.struck && !c.comboHit && !locked) {
            scoreAtCell("score_flying_bomb", column, row);
            zest::playSound("g_lightning_delete", zest::kDefaultFade);
        }
        if (c.comboHit) scoreAtCell("score_element_combo", column, row);
    }

    if (kind == KindStone) {
        destroyStone(column, row);
        reportTaskProgress(TaskStone, 1, 0);
    } else if (kind == KindTrigger) {
        fireTrigger(column, row);
    } else if (kind == KindTimeBonus && !locked) {
        reportTime(TimeFromElement, 100, column, row);
    }

    // Set even when a lock or shell keeps the element: besideWaitingChainCell no longer takes this
    // cell for a waiting one.
    c.chainFree = true;
    if (!locked && !staysAfterKnock(kind) && !e.blackShell) {
        e.hasElement = false;
        // The cell is occupied here: the knock empties it.
        c.occupied = false;
        c.vacated = true;
    }

    if (kind >= KindMedallionPiece && kind <= 19 && !e.blackShell) knockElement(column, row, 0, -1);

    // Clearing the flag keeps a second hit on the cell from paying for the same feather.
    if (!locked && e.feather && !e.blackShell) {
        reportGold(GoldFromFeather, 1, column, row);
        reportTaskProgress(TaskPhoenix, 1, 0);
        e.feather = false;
    }
    if (!locked && kind == KindCoin) {
        reportGold(GoldFromCoin, 100, column, row);
        reportTaskProgress(TaskCoin, 1, 0);
    } else if (!locked && kind == KindCoinBunch) {
        reportGold(GoldFromCoinBunch, 100, column, row);
        reportTaskProgress(TaskCoin, 1, 0);
    }

    // Emptying the cell above cleared only its flags, so e.skin still names the chip. A chip the
    // heroes accept is not passed to knockElement.
    if (isChipKind(kind) && !e.blackShell && !locked) {
        const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
        if (!fieldHooks().offerChipToHeroes(e.skin, x, y)) knockElement(column, row, 0, -1);
        c.scatter = false;
        reportTaskProgress(TaskChip, 1, e.skin);
    }

    // A stone or an unbroken shell shields the tile from this hit. The shell must therefore break
    // after this line, or one hit would take both shell and tile layer.
    if (kind != KindStone && !e.blackShell) hitTile(column, row, slot, f.currentTileBreakLayer);

    if (e.blackShell && kind != KindGem && !locked) breakBlackShell(column, row);

    hitLock(column, row, slot);
}

void fireHit(int column, int row, int slot) {
    GameField& f = gameField();
    FieldCell& c = f.cell(column, row);
    // A cell can hold several hits in its slots; the mark lets each fire once. A hit that finds
    // the element already gone still reaches the tile and lock.
    f.element(column, row).hitDone[slot] = true;
    if (c.occupied) {
        knockOccupied(column, row, slot);
        return;
    }
    if (c.tileLayers > 0) hitTile(column, row, slot, f.currentTileBreakLayer);
    hitLock(column, row, slot);
}

// A hit of the chain itself (time 0) still waits on a chain cell.
bool chainHitsLeft() {
    const GameField& f = gameField();
    for (int i = 0; i < kCellCount; ++i) {
        if (!f.cells[i].present || !f.cells[i].inChain) continue;
        const FieldElement& e = f.elements[i];
        for (int s = 0; s < kHitSlots; ++s)
            if (e.hitTimes[s] == 0 && !e.hitDone[s]) return true;
    }
    return false;
}

// In a bonus level a link right under a chest keeps its element: the chest
// is to fall.
bool underChest(int column, int row) {
    // A coin here would occupy the cell, and the refill lets elements fall only into free cells.
    if (playedLevel().levelModeName != "bonus" || row - 1 < 1) return false;
    const GameField& f = gameField();
    const FieldCell& above = f.cell(column, row - 1);
    return above.present && above.occupied && f.element(column, row - 1).kind == KindChest;
}

bool coinsSuppressed() {
    const shell::PlayerProfile& p = shell::playerProfile();
    if (p.chapter == 0 && p.level_common == 0) return true;
    return playedLevel().levelModeName == "bonus" && shell::debugFlags().is_bonus_level_collapse &&
           !shell::debugFlags().is_collapse_coins;
}

void showCoinAppearing(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    for (FollowEffect& follow : f.followEffects) {
        if (follow.used) continue;
        const int key = f.generalEffects.playAt("rom_poyavl_moneta", "rom_poyavl_moneta",
                                                static_cast<float>(c.x), static_cast<float>(c.y));
        // A full pool shows no ring; the coin is there all the same.
        if (key < 0) break;
        // The record is claimed only after the effect has started, so a failed start leaves it
        // free. When the coin falls, the refill moves the record's row along with it.
        follow.used = true;
        follow.effectKey = key;
        follow.column = column;
        follow.row = row;
        break;
    }
    zest::playSound("g_coin_app", zest::kDefaultFade);
}

// The chain's last suitable links turn into coins.
void placeChainCoins() {
    GameField& f = gameField();
    // The walk covers as many links as coins are due, one more for every
    // link passed over.
    int wanted = coinsSuppressed() ? 0 : chainCoinCount(f.chainLength);
    int walked = 0;
    // Passing over a link raises both counters, so the number of coins still due stays the same. A
    // chain of 7 wants 2: if its last link is locked, wanted becomes 3 and walked 1, and the two
    // links before it get the coins.
    for (int i = std::min(f.chainLength, kCellCount) - 1; i >= 0 && walked < wanted;
         --i, ++walked) {
        const ChainLink& link = f.chain[i];
        FieldCell& c = f.cell(link.column, link.row);
        FieldElement& e = f.element(link.column, link.row);
        if (c.lockHits > 0 || e.kind == KindNone ||
            (e.kind >= KindTimeBonus && e.kind <= KindMegaBomb) ||
            underChest(link.column, link.row)) {
            ++wanted;
            continue;
        }
        e.hasElement = true;
        c.occupied = true;
        e.kind = KindCoin;
        e.skin = -1;
        showCoinAppearing(link.column, link.row);
        createElementNode(link.column, link.row);
        placeElementNodeAtCell(link.column, link.row);
    }
}

}  // namespace

int chainCoinCount(int chainLength) {
    if (chainLength >= 9) return 3;
    if (chainLength >= 7) return 2;
    if (chainLength >= 5) return 1;
    return 0;
}

void knockOffChain() {
    GameField& f = gameField();
    int pending = 0;
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        // Hits on monolith cells belong to updateMonoliths.
        if (!c.present || !c.inChain || c.monolithGrade >= 0) return;
        const FieldElement& e = f.element(column, row);
        for (int s = 0; s < kHitSlots; ++s) {
            if (e.hitTimes[s] < 0 || e.hitDone[s]) continue;
            // Counted before firing, so the pass that fires the last hit still sees it as pending
            // and the refill waits for the next pass.
            ++pending;
            if (f.hitClock >= e.hitTimes[s]) fireHit(column, row, s);
        }
    });

    // Storing the chain's length keeps the coins from being placed twice. With a length of 0 the
    // step repeats, but no coins are due then.
    if (f.chainCoinsDone == 0 && !chainHitsLeft()) {
        f.chainCoinsDone = f.chainLength;
        placeChainCoins();
    }

    // The monolith hits run on the same clock, and updateMonoliths clears this flag when it has
    // none left.
    if (pending == 0 && !f.monolithUpdatePending) {
        for (FieldElement& e : f.elements)
            if (e.kind == KindNone) e.kind = 0;
        f.resolutionPhase = ResolutionPhase::RefillDue;
        f.busy.specialHitsPending = false;
        resetFlaggedSprites();
    }
}

}  // namespace field
