/*
 * Floods the field from each chip or trigger not yet grouped, keeps the groups of three or more
 * entries and may show one of them at random. hintMark is the state all steps share: it keeps a
 * chip in a single group, and freeGroup has to clear it or later searches would pass over the
 * cell. findHint decides how long groups live: a normal level frees all but the shown one, a bonus
 * level keeps them until its next search, and a combo search leaves them in place. stepHintTimer
 * drives the showing from the frame time.
 */
#include "field/hint_search.h"

#include "field/chip_skins.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "field/hex_neighbours.h"
#include "field/shown_hint.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

bool isBonusLevel() { return playedLevel().levelModeName == "bonus"; }

FieldCell& entryCell(const HintEntry& entry) { return gameField().cell(entry.column, entry.row); }
const FieldElement& entryElement(const HintEntry& entry) {
    return gameField().element(entry.column, entry.row);
}

void freeGroup(HintChain& group) {
    for (HintEntry& entry : group.cells) {
        if (entry.used) entryCell(entry).hintMark = false;
        entry.release();
    }
}

bool seedsGroup(const FieldCell& c, const FieldElement& e) {
    if (!c.present || !c.occupied || c.hintMark || e.blackShell) return false;
    return isChipKind(e.kind) || e.kind == KindTrigger;
}

// Appends the neighbours of `entry` that pass the rule and are not in a group
// yet; colour chips join one group only, so they are marked at once. Returns
// the new entry count, or kHintChainCells when the group filled up.
int appendNeighbours(HintChain& group, int used, const HintEntry& entry, int colour,
                     NeighbourRule rule) {
    GameField& f = gameField();
    neighbourCells(entry.column, entry.row, colour, rule);
    const CellPos* row = neighbourRow(rule);
    // A full group ends the loop early, so the remaining neighbours stay unmarked and can still
    // seed or join another group.
    for (int d = 0; d < kHexDirections && used < kHintChainCells; ++d) {
        if (row[d].column < 0) continue;
        const int i = cellIndex(row[d].column, row[d].row);
        if (f.cells[i].hintMark) continue;
        HintEntry& added = group.cells[used++];
        added.used = true;
        added.expanded = false;
        added.column = row[d].column;
        added.row = row[d].row;
        if (f.elements[i].kind < 10) f.cells[i].hintMark = true;
    }
    return used;
}

// Grows one group breadth first from its seed; returns its entry count.
int growGroup(HintChain& group, int column, int row, int colour, NeighbourRule rule) {
    HintEntry& seed = group.cells[0];
    seed.used = true;
    seed.column = column;
    seed.row = row;
    entryCell(seed).hintMark = true;
    int used = appendNeighbours(group, 1, seed, colour, rule);
    seed.expanded = true;
    // The entry list doubles as the queue: k chases used while each expanded entry may append
    // more. A seed with two matching neighbours starts at used 3, and growth ends when k catches
    // up or the list is full.
    for (int k = 1; k < used && used < kHintChainCells; ++k) {
        HintEntry& entry = group.cells[k];
        if (!entry.used || entry.expanded) continue;
        used = appendNeighbours(group, used, entry, colour, rule);
        entry.expanded = true;
        entryCell(entry).hintMark = true;
    }
    // Specials may belong to several groups.
    for (int k = 0; k < used; ++k) {
        HintEntry& entry = group.cells[k];
        // The mark set during expansion only kept this group from taking the special again; it is
        // lifted now so that the next group can reach it.
        if (entryElement(entry).kind >= 10) {
            entryCell(entry).hintMark = false;
            entry.expanded = false;
        }
    }
    return used;
}

// Entry 0 is always the seed, so its used flag alone tells whether the group is taken.
int firstFreeGroup() {
    GameField& f = gameField();
    for (int g = 0; g < kHintChains; ++g)
        if (!f.hintChains[g].cells[0].used) return g;
    return -1;
}

void search(NeighbourRule rule) {
    GameField& f = gameField();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int i = cellIndex(column, row);
            const FieldElement& e = f.elements[i];
            if (!seedsGroup(f.cells[i], e)) continue;
            const int g = firstFreeGroup();
            if (g < 0) continue;
            // A chip's kind is its colour slot already; a trigger carries a skin, which has to be
            // turned into the slot first.
            const int colour = e.kind == KindTrigger ? colourSlotOfSkin(e.triggerColour) : e.kind;
            HintChain& group = f.hintChains[g];
            // A pair gives 2 and is freed. Its marks go with it, so the second chip is tried as a
            // seed again later in the scan.
            if (growGroup(group, column, row, colour, rule) < 3) {
                freeGroup(group);
                continue;
            }
            if (++f.hintCount >= kHintChains) return;
        }
    }
}

// Shows the chosen group; false when a cell of it is in the chain being
// dragged, which abandons the display.
bool showGroup(HintChain& group) {
    // Effects are set while the check is still running, so a chained cell found late means
    // stopping those already started on the group.
    for (const HintEntry& entry : group.cells) {
        if (entry.used && entryCell(entry).inChain) {
            for (HintEntry& e : group.cells) {
                if (e.used) stopElementFx(e.column, e.row);
            }
            freeGroup(group);
            return false;
        }
        if (entry.used) setElementFx(entry.column, entry.row, "g_tip");
    }
    return true;
}

}  // namespace

void findHint(int mode) {
    GameField& f = gameField();
    f.idleTime = 0;
    f.hintCount = 0;
    const bool bonus = isBonusLevel();
    if (bonus)
        for (HintChain& group : f.hintChains) freeGroup(group);

    search(f.comboSearchFlag ? RuleComboHint : RuleHint);

    // A combo search ends with its groups filled and marked: it shows nothing and never raises the
    // no-moves state.
    if (!f.comboSearchFlag) {
        if (mode == HintRecount && f.hintCount == 0) {
            const bool puzzle = playedLevel().levelModeName == "puzzle";
            if (!puzzle || fieldHooks().puzzleGoesOn()) {
                f.noMovesState = NoMovesState::Noticed;
                f.noMovesTimer = 0;
                // The count becomes 1 with no group behind it, so after a recount it does not
                // prove that a chain exists.
                f.hintCount = 1;
            }
        }
        bool shown = false;
        if (mode == HintShow && f.hintCount >= 1) {
            f.hintShown = true;
            f.shownHint = zest::randomInRange(0, f.hintCount);
            shown = showGroup(f.hintChains[f.shownHint]);
            if (!shown) f.hintShown = false;
        }
        if (!bonus) {
            for (int g = 0; g < kHintChains; ++g) {
                HintChain& group = f.hintChains[g];
                if (shown && g == f.shownHint) {
                    for (HintEntry& entry : group.cells) {
                        if (!entry.used) continue;
                        // The shown group keeps its entries for the steps of the hint, but gives
                        // up hintMark so that the next search can use its cells.
                        entryCell(entry).hintShown = true;
                        entryCell(entry).hintMark = false;
                    }
                    continue;
                }
                freeGroup(group);
            }
        }
    }
    zest::playSound("g_hint", -1);
}

void stepHintTimer(int frameMs) {
    GameField& f = gameField();
    // Time also adds up while a chain is held or something moves; those only put off the hint, and
    // findHint sets the time back to 0.
    f.idleTime += frameMs;
    for (int i = 0; i < kCellCount; ++i) {
        if (f.cells[i].present && f.cells[i].inChain) return;
        if (f.elements[i].moving) return;
    }
    if (f.idleTime >= f.hintIdleTime) {
        f.fieldIdle = false;
        findHint(HintShow);
    }
    // Checked after the search, so a hint found just now gets its first step in the same frame.
    if (f.hintShown) {
        f.fieldIdle = false;
        updateShownHint();
    }
}

}  // namespace field
