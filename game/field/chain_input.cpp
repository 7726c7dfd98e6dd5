/*
 * Turns the mouse state of one frame into changes of the chain, a bonus collapse or a hero shot,
 * all kept in the shared gameField(). After the busy check a frame may take the collapse path, the
 * hero aim or the ordinary drag. A drag passes cells to addCellToChain, which relies on the
 * RuleChainNext neighbour row that endChainAt recomputes after a change. Release either commits
 * the chain or clears it, while a collapse fills the chain itself and joins the same commit. From
 * the commit on, the KnockingOff phase keeps drag and release away from the chain.
 */
#include "field/chain_input.h"

#include <boost/format.hpp>
#include <string>

#include "field/chip_skins.h"
#include "field/element_nodes.h"
#include "field/field_model.h"
#include "field/field_mouse.h"
#include "field/field_reports.h"
#include "field/hero_targets.h"
#include "field/hex_neighbours.h"
#include "field/hint_search.h"
#include "field/monolith_hits.h"
#include "field/special_elements.h"
#include "field/tile_break_layers.h"
#include "shell/game_config.h"
#include "shell/heroes.h"
#include "shell/key_bindings.h"
#include "z_core.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

constexpr int kFreeArrowColour = 20;  // arrows of a chain that has no colour yet
constexpr int kPlainBlinkSkin = 20;
// Longer chains repeat this sound: a length of 5 plays g_select_5, a length of 11 plays
// g_select_8.
constexpr int kLastSelectSound = 8;

FieldCell& linkCell(const ChainLink& link) { return gameField().cell(link.column, link.row); }
FieldElement& linkElement(const ChainLink& link) {
    return gameField().element(link.column, link.row);
}

std::string numbered(const char* pattern, int value) {
    return (boost::format(pattern) % value).str();
}

bool isChipOrTrigger(const FieldElement& e) { return isChipKind(e.kind) || e.kind == KindTrigger; }

// A special element: joins any colour and fixes none.
bool isSpecialKind(int kind) { return kind >= kNoChainColour && kind != KindTrigger; }

// A lock does not exclude the cell, so a locked element can join a chain. An element that is still
// moving, sits in a black shell or has a nonzero pair number is refused.
bool selectable(int index) {
    const GameField& f = gameField();
    const FieldCell& c = f.cells[index];
    const FieldElement& e = f.elements[index];
    return c.present && e.hasElement && !e.moving && !e.blackShell && e.pairNumber == 0;
}

// The colour slot a chain element stands for; a trigger stands for the slot
// wearing its colour.
int chainKindOf(const FieldElement& e) {
    // For a trigger the result can be -1, when no slot in use wears its colour.
    return e.kind == KindTrigger ? colourSlotOfSkin(e.triggerColour) : e.kind;
}

bool chainHasChipOrTrigger() {
    GameField& f = gameField();
    for (int i = 0; i < f.chainLength; ++i)
        if (isChipOrTrigger(linkElement(f.chain[i]))) return true;
    return false;
}

// The element back in its resting pose: the lock redrawn, or the picture
// still at the cell centre together with its feather.
void showIdleLook(int column, int row) {
    if (gameField().cell(column, row).lockHits > 0)
        createLockNode(column, row);
    else
        restElementAtCell(column, row);
}

void shakeCell(int column, int row) { shakeElement(column, row, "droj_videlen_el"); }

// The hint on display goes away at once.
void removeShownHint() {
    GameField& f = gameField();
    // The index may name no group, so it is checked before use; the flag below is cleared either
    // way.
    if (f.shownHint >= 0 && f.shownHint < kHintChains) {
        // Entries a recount has freed still name cells of the hint.
        for (HintEntry& entry : f.hintChains[f.shownHint].cells) {
            // The mark goes before the entry is reset, because the entry is what names the cell.
            f.cell(entry.column, entry.row).hintShown = false;
            entry = HintEntry();
        }
    }
    f.hintShown = false;
}

void playSelectSound(int length) {
    zest::playSound(numbered("g_select_%1%", length < kLastSelectSound ? length : kLastSelectSound),
                    -1);
}

// A cell taken as the third or later starts the shake once the chain holds a
// chip or trigger; after that each new cell joins it.
void shakeNewCell(int index) {
    // appendCell calls this before it raises chainLength, so the loops run up to index itself.
    // With two special elements and then a chip, index is 2, the chip gives the colour and all
    // three cells begin to shake; a fourth cell then shakes alone through the shakeShown branch.
    GameField& f = gameField();
    if (index < 2) return;
    if (f.shakeShown) {
        shakeCell(f.chain[index].column, f.chain[index].row);
        return;
    }
    bool anyColour = false;
    for (int i = 0; i <= index; ++i)
        if (isChipOrTrigger(linkElement(f.chain[i]))) anyColour = true;
    if (!anyColour) return;
    f.shakeShown = true;
    for (int i = 0; i <= index; ++i) shakeCell(f.chain[i].column, f.chain[i].row);
}

// An arrow sits on the earlier cell of a pair and points to the later one, so the new cell gets
// none yet. After special, special, chip the colour goes from -1 to the chip's skin and the arrows
// on links 0 and 1 are laid again in it. Later cells add just the arrow of their own pair.
void arrowsForNewCell(int index) {
    GameField& f = gameField();
    if (index < 1) return;
    const ChainLink& added = f.chain[index];
    const FieldElement& e = linkElement(added);
    if (f.chainColour == -1 && isChipOrTrigger(e)) {
        // The first colour of the chain recolours the arrows laid so far.
        f.chainColour = e.kind == KindTrigger ? e.triggerColour : e.skin;
        for (int k = 1; k <= index; ++k)
            placeChainArrow(f.chain[k].column, f.chain[k].row, f.chain[k - 1].column,
                            f.chain[k - 1].row);
        return;
    }
    placeChainArrow(added.column, added.row, f.chain[index - 1].column, f.chain[index - 1].row);
}

// Mark, link, shake, arrows, length and sound of one appended cell.
void appendCell(int column, int row) {
    // The caller makes sure that a link is free. The link is filled in before the shake and the
    // arrows, which read it while chainLength still excludes it. The caller also has to finish
    // with endChainAt, since the end cell and its neighbour row are not moved on here.
    GameField& f = gameField();
    const int index = f.chainLength;
    gameField().cell(column, row).inChain = true;
    ++f.markedCount;
    f.chain[index].used = true;
    f.chain[index].column = column;
    f.chain[index].row = row;
    shakeNewCell(index);
    arrowsForNewCell(index);
    f.chainLength = index + 1;
    playSelectSound(f.chainLength);
}

// chainKind must be final before this call, because the neighbour row is computed for it.
// chainChanged then blocks another change until it is cleared in a frame with the button held.
void endChainAt(int column, int row) {
    GameField& f = gameField();
    f.chainEnd.column = column;
    f.chainEnd.row = row;
    f.chainChanged = true;
    neighbourCells(column, row, f.chainKind, RuleChainNext);
}

void startChain(int column, int row) {
    GameField& f = gameField();
    const FieldElement& e = gameField().element(column, row);
    f.chainColour = -1;
    f.chainStarted = true;
    // A special element leaves its own kind here and the colour at -1, so a later chip or trigger
    // can still set both. A trigger puts its slot into chainKind but its skin number into
    // chainColour, as kinds are compared by slot and arrows are named by skin.
    f.chainKind = e.kind;
    if (isChipKind(e.kind)) {
        f.chainColour = e.skin;
    } else if (e.kind == KindTrigger) {
        f.chainColour = e.triggerColour;
        f.chainKind = chainKindOf(e);
    }
    f.chain[0].used = true;
    f.chain[0].column = column;
    f.chain[0].row = row;
    f.chainLength = 1;
    gameField().cell(column, row).inChain = true;
    ++f.markedCount;
    endChainAt(column, row);
    zest::playSound("g_select_1", -1);
}

// Cuts the chain behind the given cell, then works out again what depended on the dropped links:
// arrows, colour, shake and chain kind. A cell that is not in the chain changes nothing.
void stepBackTo(int column, int row) {
    GameField& f = gameField();
    int at = -1;
    for (int i = 0; i < f.chainLength; ++i)
        if (f.chain[i].column == column && f.chain[i].row == row) at = i;
    if (at < 0) return;
    const int kind = gameField().element(column, row).kind;
    bool coinBunch = kind == KindCoinBunch;
    for (int i = at + 1; i < f.chainLength; ++i) {
        ChainLink& link = f.chain[i];
        if (!link.used) continue;
        linkCell(link).inChain = false;
        showIdleLook(link.column, link.row);
        --f.markedCount;
        // The arrow from link i - 1 to link i lies on element i - 1, so the first pass also takes
        // the arrow off the new end.
        linkElement(f.chain[i - 1]).arrowShown = false;
        if (linkElement(link).kind == KindCoinBunch) coinBunch = true;
    }
    // Freed only now: each dropped link still names the cell before the next.
    for (int i = at + 1; i < f.chainLength; ++i) f.chain[i] = ChainLink();
    f.chainLength = at + 1;

    if (f.chainColour < 0) {
        // Both positions are the same, so placeChainArrow finds no direction and puts an empty
        // node on the end.
        placeChainArrow(column, row, column, row);
    } else {
        // The colour survives if a remaining pair includes a chip or trigger, or if link 0 is one.
        // After special, special, chip, a step back to the second cell leaves neither: the colour
        // returns to -1 and the arrow between the two specials is redrawn in colour 20.
        bool colouredPair = false;
        for (int k = 1; k < f.chainLength; ++k) {
            if (!isChipOrTrigger(linkElement(f.chain[k])) &&
                !isChipOrTrigger(linkElement(f.chain[k - 1])))
                continue;
            colouredPair = true;
            placeChainArrow(f.chain[k].column, f.chain[k].row, f.chain[k - 1].column,
                            f.chain[k - 1].row);
        }
        if (!colouredPair && !isChipOrTrigger(linkElement(f.chain[0]))) {
            f.chainColour = -1;
            for (int k = 1; k < f.chainLength; ++k)
                placeChainArrow(f.chain[k].column, f.chain[k].row, f.chain[k - 1].column,
                                f.chain[k - 1].row);
        }
    }

    const bool anyColour = chainHasChipOrTrigger();
    // Clearing shakeShown lets shakeNewCell start the shake for the whole chain again, once it has
    // regained three cells and a colour.
    if (f.chainLength < 3 || !anyColour) {
        f.shakeShown = false;
        for (int i = 0; i < f.chainLength; ++i) showIdleLook(f.chain[i].column, f.chain[i].row);
    }
    // With no chip or trigger left, the chain kind goes back to that of the special element, which
    // lets extendTo take a new colour from the next cell. It is set before endChainAt, which
    // searches the neighbours by it.
    if (coinBunch || (isSpecialKind(kind) && !anyColour)) f.chainKind = kind;
    endChainAt(column, row);
}

bool inChainNextRow(int column, int row) {
    const CellPos* next = neighbourRow(RuleChainNext);
    for (int d = 0; d < kHexDirections; ++d)
        if (next[d].column == column && next[d].row == row) return true;
    return false;
}

void extendTo(int column, int row) {
    GameField& f = gameField();
    const FieldElement& e = gameField().element(column, row);
    appendCell(column, row);
    // A chain that has its colour keeps it across a special element: chip, special, chip stays on
    // the first chip's slot. A chain still without colour takes the kind of the new cell. A coin
    // bunch takes the kind over in either case.
    if (f.chainKind >= kNoChainColour || e.kind == KindCoinBunch) f.chainKind = chainKindOf(e);
    endChainAt(column, row);
}

// A cell of the chain's colour two steps from the end: the first free cell
// touching both is taken first, then the cell itself.
bool bridgeTo(int column, int row) {
    GameField& f = gameField();
    const FieldElement& e = gameField().element(column, row);
    const bool matches =
        e.kind == f.chainKind || (e.kind == KindTrigger && chainKindOf(e) == f.chainKind);
    if (!matches) return false;
    if (f.chainEnd.column == column && f.chainEnd.row == row) return false;
    // A bridge appends two links, so two must be free.
    if (f.chainLength > kCellCount - 2) return false;
    // This search fills the RuleChainBridge row and leaves the RuleChainNext row of the chain's
    // end in place for the comparison.
    neighbourCells(column, row, f.chainKind, RuleChainBridge);
    const CellPos* around = neighbourRow(RuleChainBridge);
    const CellPos* next = neighbourRow(RuleChainNext);
    // A cell found in both rows touches the end and the target. When several fit, the order of
    // directions around the target decides. The chain kind needs no update, as the target already
    // matches it.
    for (int a = 0; a < kHexDirections; ++a) {
        if (around[a].column < 0) continue;
        for (int n = 0; n < kHexDirections; ++n) {
            if (next[n].column != around[a].column || next[n].row != around[a].row) continue;
            const int i = cellIndex(next[n].column, next[n].row);
            if (f.cells[i].inChain || f.elements[i].blackShell || f.elements[i].kind == KindTrigger)
                continue;
            // The gap cell goes in first, because links and arrows join cells in chain order.
            // endChainAt runs once, for the target, so the two appends count as one change.
            appendCell(next[n].column, next[n].row);
            appendCell(column, row);
            endChainAt(column, row);
            return true;
        }
    }
    return false;
}

// Expects a chain that release has checked or collapseGroup has filled. The loop marks the chain's
// cells with hit slot 0 before the neighbours are hit and the special elements fire, so both of
// those steps start from a fully marked chain.
void commitChain() {
    GameField& f = gameField();
    // The knock-off takes the chain over from here: its clock starts afresh
    // and the chain is to be scored once.
    f.hitClock = 0;
    f.lastScheduledHit = 0;
    f.chainScorePending = true;
    pickTileBreakLayer();
    if (f.chainLength > kCellCount) f.chainLength = kCellCount;

    bool bonusSound = false;
    bool sameColour = false;
    bool colourMet = false;
    int bombs = 0;
    for (int i = 0; i < f.chainLength; ++i) {
        const ChainLink& link = f.chain[i];
        FieldCell& c = linkCell(link);
        FieldElement& e = linkElement(link);
        if (e.kind == KindTimeBonus || e.kind == KindCoin || e.kind == KindCoinBunch)
            bonusSound = true;
        // The range check relies on the bomb kinds standing together in the enum, from
        // KindLineUrDl to KindMegaBomb.
        if (e.kind >= KindLineUrDl && e.kind <= KindMegaBomb) ++bombs;
        // The first chip alone decides the combo; triggers are not looked at. A chain of triggers
        // and special elements without a chip leaves lastComboColour as it was and puts the
        // counter at 1.
        if (!colourMet && isChipKind(e.kind)) {
            colourMet = true;
            if (e.kind == f.lastComboColour)
                sameColour = true;
            else
                f.lastComboColour = e.kind;
        }
        // Slot 0 is the chain's own hit, and time 0 makes it due at the very start of the clock
        // that was reset above.
        e.hitTimes[0] = 0;
        c.hitSources[0] = true;
        c.chainFree = false;
        if (c.lockHits > 0)
            createLockNode(link.column, link.row);
        else
            setElementFx(link.column, link.row, "nofx");
        e.arrowShown = false;
        if (c.lockHits > 0) ++c.scheduledLockHits;
    }

    if (bonusSound)
        zest::playSound("g_chain_bonus", -1);
    else
        zest::playSound(numbered("g_chain_%1%", zest::randomInRange(1, 6)), -1);
    // After a chain of another colour, three chains whose first chips have kinds 2, 2 and 3 give
    // the counters 1, 2 and 1, reported as 0, 2 and 0.
    f.comboCounter = sameColour ? f.comboCounter + 1 : 1;
    // The record keeps the combo the player was shown: none for a first chain.
    fieldHooks().chainCommitted(f.chainLength, f.comboCounter > 1 ? f.comboCounter : 0, bombs);

    // In later frames this phase keeps handleFieldInput from extending the chain or clearing it on
    // release.
    f.resolutionPhase = ResolutionPhase::KnockingOff;
    f.idleTime = 0;
    removeShownHint();
    hitNeighboursOfChain(0);
    fireSpecialElements();
}

// The first selectable cell under the mouse, or -1.
int selectableCellUnderMouse(int mx, int my) {
    GameField& f = gameField();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int i = cellIndex(c, r);
            if (!selectable(i)) continue;
            if (hitTestCell(f.cells[i].x, f.cells[i].y, mx, my)) return i;
        }
    }
    return -1;
}

// Tries the cell right under the pointer first. If that changed nothing and the pointer is not on
// a chain cell, the free neighbours of the chain's end are tried with the drag assist, and the
// first one in range is taken.
void pressAndDrag() {
    GameField& f = gameField();
    const int mx = mouseX();
    const int my = mouseY();
    const int hit = selectableCellUnderMouse(mx, my);
    if (hit >= 0) {
        if (f.cells[hit].hintShown) {
            f.idleTime = 0;
            removeShownHint();
        }
        // Cell indexes run along the columns, so the quotient by kRows is the column and the
        // remainder is the row.
        addCellToChain(hit / kRows, hit % kRows);
    }
    if (f.chainChanged) return;
    // A pointer resting on a chain cell, such as the end, must not pull in a neighbour through the
    // assist.
    if (hit >= 0 && f.cells[hit].inChain) return;
    // Without a chain the end's neighbour row is left over from an old chain.
    if (!f.chainStarted || f.chainLength <= 0) return;
    const CellPos* next = neighbourRow(RuleChainNext);
    for (int d = 0; d < kHexDirections; ++d) {
        if (next[d].column < 0) continue;
        const int i = cellIndex(next[d].column, next[d].row);
        // A cell already in the chain is passed over, because addCellToChain would step back to
        // it.
        if (f.cells[i].inChain || !selectable(i)) continue;
        if (!withinDragAssist(f.cells[i].x, f.cells[i].y, mx, my)) continue;
        addCellToChain(next[d].column, next[d].row);
        return;
    }
}

void release() {
    GameField& f = gameField();
    f.shakeShown = false;
    // Three special elements without a chip or trigger are cleared just like a chain of two cells.
    if (f.chainLength >= 3 && f.resolutionPhase != ResolutionPhase::KnockingOff &&
        chainHasChipOrTrigger())
        commitChain();
    else
        clearChainSelection();
}

// A chip blinks once per visit. Its hovered flag stays set while the pointer crosses cells that
// cannot blink, and is dropped when another chip blinks or the pointer leaves the cells
// altogether. Going from a chip to a special element and back therefore gives no second blink.
void hoverBlink() {
    GameField& f = gameField();
    const int mx = mouseX();
    const int my = mouseY();
    bool overCell = false;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int i = cellIndex(c, r);
            const FieldCell& cell = f.cells[i];
            if (!hitTestCell(cell.x, cell.y, mx, my)) continue;
            overCell = true;
            FieldElement& e = f.elements[i];
            if (!cell.present || cell.inChain || !e.hasElement || !isChipKind(e.kind) || e.moving ||
                e.blackShell || e.pairNumber != 0 || e.hovered)
                continue;
            // If an earlier blink of this chip is still running, hovered stays unset, so a later
            // frame tries again.
            if (!f.blinkEffects.isFinished(e.hoverBlinkKey)) return;
            for (FieldElement& other : f.elements) other.hovered = false;
            e.hovered = true;
            const int skin = e.skin >= 0 ? e.skin : kPlainBlinkSkin;
            e.hoverBlinkKey =
                f.blinkEffects.playAt(numbered("mig_el_%1%", skin), "mig_el",
                                      static_cast<float>(cell.x), static_cast<float>(cell.y));
            return;
        }
    }
    if (!overCell)
        for (FieldElement& e : f.elements) e.hovered = false;
}

// ---- bonus collapse ----------------------------------------------------------------

// A cell a hero power or the collapse may take: a selectable cell that is
// also occupied.
bool aimable(int index) { return selectable(index) && gameField().cells[index].occupied; }

// The field takes a collapse or an aim: nothing appears, fails or resolves.
bool fieldIdleForAim() {
    const GameField& f = gameField();
    return !f.appearanceRunning && !f.levelFailedRunning &&
           f.resolutionPhase != ResolutionPhase::KnockingOff && !f.busy.delayedEventsPending;
}

int aimableCellUnderMouse(int mx, int my) {
    GameField& f = gameField();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int i = cellIndex(c, r);
            if (aimable(i) && hitTestCell(f.cells[i].x, f.cells[i].y, mx, my)) return i;
        }
    }
    return -1;
}

// Marks and shakes the hint group holding the cell; false when no group
// holds it or one of its elements is still falling.
bool showGroupAt(int column, int row) {
    GameField& f = gameField();
    for (HintChain& group : f.hintChains) {
        bool holds = false;
        for (const HintEntry& entry : group.cells)
            if (entry.used && entry.column == column && entry.row == row) holds = true;
        if (!holds) continue;
        // Movement is checked for the whole group before the first mark is set, so a refused group
        // is not left half marked.
        for (const HintEntry& entry : group.cells)
            if (entry.used && gameField().element(entry.column, entry.row).moving) return false;
        for (const HintEntry& entry : group.cells) {
            if (!entry.used) continue;
            gameField().element(entry.column, entry.row).groupMark = true;
            shakeElement(entry.column, entry.row, "Droj_ot_Geroya");
        }
        return true;
    }
    return false;
}

// The group on display becomes the chain, in scan order, and is committed.
void collapseGroup() {
    // The chain is written directly, without addCellToChain, so neither neighbourhood nor length
    // is checked here. The last chip in scan order leaves its kind and skin as those of the chain.
    GameField& f = gameField();
    f.chainLength = 0;
    forEachCellByRows([&](int c, int r) {
        const int i = cellIndex(c, r);
        FieldElement& e = f.elements[i];
        if (!f.cells[i].present || !f.cells[i].occupied || !e.groupMark) return;
        // With the mark gone, resetFlaggedSprites will not put the element back into its idle look
        // during the knock-off.
        e.groupMark = false;
        f.cells[i].inChain = true;
        ChainLink& link = f.chain[f.chainLength++];
        link.used = true;
        link.column = c;
        link.row = r;
        if (isChipKind(e.kind)) {
            f.chainKind = e.kind;
            f.chainColour = e.skin;
        }
    });
    commitChain();
    // The commit still reads the old hint group to take its marks down, so the groups are
    // recounted after it.
    findHint(HintRecount);
}

void bonusCollapseInput() {
    GameField& f = gameField();
    stepHintTimer(zest::getFrameDeltaMs());
    bool overGroup = false;
    if (fieldIdleForAim()) {
        const int hit = aimableCellUnderMouse(mouseX(), mouseY());
        // A group that is already marked is left alone, so its shake is not restarted in each
        // frame. On an unmarked cell the old marks go first; a reset after showGroupAt would wipe
        // the new group as well.
        if (hit >= 0 && f.elements[hit].groupMark) {
            overGroup = true;
        } else if (hit >= 0) {
            resetFlaggedSprites();
            overGroup = showGroupAt(hit / kRows, hit % kRows);
        }
    }
    if (!overGroup) resetFlaggedSprites();
    // The collapse takes the press; the cell under the pointer carries the
    // mark whenever overGroup holds.
    if (shell::keyClick.isPressed() && overGroup) collapseGroup();
}

bool inBonusCollapse() {
    const GameField& f = gameField();
    return playedLevel().levelModeName == "bonus" && f.bonusCollapse && !f.heroPowerActive;
}

// ---- hero aiming -------------------------------------------------------------------

constexpr int kHeroPrometheus = shell::heroCodeOf(shell::HeroPrometheus);
constexpr int kHeroHeracles = shell::heroCodeOf(shell::HeroHeracles);

// The aim ends with the shot, because fireAimedHero sets heroFired to 1. Other hero codes have no
// aiming stage here.
bool inHeroAiming() {
    const GameField& f = gameField();
    return f.heroPowerActive && f.heroFired == 0 &&
           (f.heroCode == kHeroHeracles || f.heroCode == kHeroPrometheus);
}

// The aim preview goes: every element at rest, no marks, no preview centre.
void clearAimPreview() {
    GameField& f = gameField();
    forEachCellByRows([&](int c, int r) {
        const int i = cellIndex(c, r);
        if (!f.cells[i].present || !f.cells[i].occupied || !f.elements[i].hasElement) return;
        showIdleLook(c, r);
        f.elements[i].heraclesMark = false;
        // The preview functions pass over a cell whose waveStep is 0. Without this reset, a return
        // to the same cell would not mark its targets again.
        f.cells[i].waveStep = -1;
    });
}

// A target is a chip without lock or monolith. It is marked when the pointer reaches it and not
// again while its waveStep is 0. Over an unfit cell the aim marks are cleared instead.
void previewHeracles(int column, int row) {
    GameField& f = gameField();
    FieldCell& c = gameField().cell(column, row);
    const FieldElement& e = gameField().element(column, row);
    if (c.waveStep != 0 && isChipKind(e.kind) && c.lockHits == 0 && c.monolithGrade == -1) {
        markHeraclesTarget(column, row);
        f.heraclesPreviewShown = true;
    }
    if (isChipKind(e.kind) && c.monolithGrade < 0 && c.lockHits == 0 && !c.megaMonolith) return;
    clearAimMarks(MarkedLocks::Kept);
}

void previewFire(int column, int row, int my) {
    GameField& f = gameField();
    FieldCell& c = gameField().cell(column, row);
    const int kind = gameField().element(column, row).kind;
    const bool target = isFireTargetKind(kind) && c.monolithGrade < 0 && !c.megaMonolith;
    // Screen y grows downwards, so with the cell centre at 200 a pointer at 210 is in the lower
    // half and one at 190 in the upper. Crossing the centre clears the preview, which puts
    // waveStep back to -1 and lets this same call mark the targets for the other half.
    const bool lower = my > c.y;
    if (lower != f.heroLowerHalf || !target) clearAimPreview();
    if (c.waveStep != 0 && isFireTargetKind(kind) && c.monolithGrade < 0) {
        f.heroLowerHalf = lower;
        markFireTargets(column, row);
        f.heraclesPreviewShown = true;
    }
}

// g_heroes.prometheus.fire_dpos[index] as an integer; a missing table or
// value reads as 0 like any missing configuration key.
int fireballStartValue(int index) {
    zest::Lua::StackValue heroes = shell::gameConfigLua().global("g_heroes");
    if (!heroes.isTable()) return 0;
    zest::Lua::StackValue hero = heroes["prometheus"];
    if (!hero.isTable()) return 0;
    zest::Lua::StackValue offset = hero["fire_dpos"];
    if (!offset.isTable()) return 0;
    // Lua lists count from 1, so index 1 is the first value.
    return offset[index].toInt();
}

void launchFireball() {
    GameField& f = gameField();
    const int mx = mouseX();
    const int my = mouseY();
    for (int i = 0; i < kCellCount; ++i) {
        if (!hitTestCell(f.cells[i].x, f.cells[i].y, mx, my)) continue;
        f.fireballTargetX = static_cast<float>(f.cells[i].x);
        f.fireballTargetY = static_cast<float>(f.cells[i].y);
        break;
    }
    // With a target at x 300 and fire_dpos values of 40 and -50, the fireball starts at x 340, y
    // -50 and flies to the cell centre.
    const float startX = f.fireballTargetX + static_cast<float>(fireballStartValue(1));
    // The second value is a screen height of its own, not an offset.
    const float startY = static_cast<float>(fireballStartValue(2));
    f.fireballKey = fieldHooks().interfaceEffects().playMoving(
        numbered("g_hero_prometheus_fire_fireball_%1%", f.heroPowerLevel),
        "g_hero_prometheus_fire_fireball", startX, startY, f.fireballTargetX, f.fireballTargetY);
    if (f.heroPowerLevel >= 1 && f.heroPowerLevel <= 3)
        zest::playSound(numbered("g_hero_prometheus_fire_fly_%1%", f.heroPowerLevel), -1);
    f.fireballArrived = false;
}

// The previewed cells are armed; with at least one the power fires.
void fireAimedHero() {
    // The heraclesMark flags are read as the list of targets for both heroes. If no cell carries
    // one, heroFired stays 0 and the aim goes on.
    GameField& f = gameField();
    int armed = 0;
    forEachCellByRows([&](int c, int r) {
        const int i = cellIndex(c, r);
        FieldElement& e = f.elements[i];
        if (!f.cells[i].present || !f.cells[i].occupied || !e.heraclesMark) return;
        armHeroShot(c, r);
        ++armed;
    });
    if (armed == 0) return;
    f.heroFired = 1;
    f.heroStage = HeroStage::Striking;
    f.heraclesPreviewShown = false;
    fieldHooks().heroTargetPicked();
    if (f.heroCode == kHeroPrometheus) launchFireball();
}

void heroAimingInput() {
    GameField& f = gameField();
    bool overCell = false;
    const bool held = shell::keyClick.isDown();
    if (held) f.chainChanged = false;
    if (!held && fieldIdleForAim()) {
        const int my = mouseY();
        const int hit = aimableCellUnderMouse(mouseX(), my);
        if (hit >= 0) {
            overCell = true;
            if (f.heroCode == kHeroHeracles)
                previewHeracles(hit / kRows, hit % kRows);
            else
                previewFire(hit / kRows, hit % kRows, my);
        }
    }
    // Holding the button takes the preview and its marks away. Once the button is up, the block
    // above marks the targets again, and that must happen before fireAimedHero looks for them.
    if (held || !fieldIdleForAim() || !overCell) clearAimPreview();
    if (shell::keyClick.isReleased()) fireAimedHero();
}

// While one of these conditions holds, handleFieldInput returns at once, so the hint timer and the
// hover blink stand still as well.
bool fieldBusy() {
    const GameField& f = gameField();
    const FieldBusyFlags& b = f.busy;
    return fieldHooks().interfaceHidden() || b.coinsLanding || !b.fieldShown ||
           b.keyWaitingForDoor || b.doorWaitingForRefill || b.triggerActionPending;
}

}  // namespace

void handleFieldInput() {
    GameField& f = gameField();
    if (fieldBusy()) return;

    // Read once, before the collapse input runs, so a frame that began as a collapse does not also
    // go through the ordinary drag.
    const bool collapse = inBonusCollapse();
    if (collapse) bonusCollapseInput();
    if (inHeroAiming()) heroAimingInput();
    // An active hero power shuts out the ordinary drag and its hint timer, even for a hero without
    // an aiming stage.
    if (!collapse && !f.heroPowerActive) {
        stepHintTimer(zest::getFrameDeltaMs());
        if (shell::keyClick.isDown()) {
            // Opens the chain for one change in this frame; a bridge of two cells counts as one.
            f.chainChanged = false;
            if (!f.appearanceRunning && !f.levelFailedRunning &&
                f.resolutionPhase != ResolutionPhase::KnockingOff)
                pressAndDrag();
        }
        // While a committed chain is resolving, the chain belongs to the
        // resolution; a release then must not clear it.
        if (shell::keyClick.isReleased() && !f.busy.specialHitsPending &&
            f.resolutionPhase != ResolutionPhase::KnockingOff)
            release();
    }

    if (f.fieldIdle && !f.heroPowerActive) hoverBlink();
}

// The order of the tests matters: chain cells are dealt with before the neighbour row is searched,
// and a bridge is tried when a direct step is not possible. Callers pass cells they have found
// selectable, since a moving element or a pair number is not checked here.
void addCellToChain(int column, int row) {
    GameField& f = gameField();
    const FieldCell& c = gameField().cell(column, row);
    const FieldElement& e = gameField().element(column, row);
    const int kind = e.kind;
    // Gems, stones, medallion pieces and the kinds from KindChest on cannot be chained; the
    // trigger is exempt from that last range.
    if (kind == KindGem || kind == KindStone || kind == KindMedallionPiece || e.blackShell ||
        (kind >= KindChest && kind != KindTrigger))
        return;

    // A cancelled chain keeps its started flag until the field step; it has
    // no links left to extend.
    if (!f.chainStarted || f.chainLength <= 0) {
        startChain(column, row);
        return;
    }
    // One change per frame: a second call in the same frame leaves the chain as the first call
    // made it.
    if (f.chainChanged) return;
    const bool isEnd = f.chainEnd.column == column && f.chainEnd.row == row;
    if (c.inChain) {
        if (!isEnd) stepBackTo(column, row);
        return;
    }
    if (f.chainLength < kCellCount && inChainNextRow(column, row)) {
        extendTo(column, row);
        return;
    }
    bridgeTo(column, row);
}

void placeChainArrow(int nextColumn, int nextRow, int column, int row) {
    GameField& f = gameField();
    const FieldCell& next = gameField().cell(nextColumn, nextRow);
    const FieldCell& cell = gameField().cell(column, row);
    FieldElement& e = gameField().element(column, row);
    // The direction from the next cell back to this one.
    int direction = -1;
    // For a cell at (100, 100) and a next cell at (100, 140), the next one lies lower on the
    // screen and the direction is HexU. Equal positions match none of the branches, so the
    // direction stays -1 and the element gets an empty node.
    if (next.x == cell.x && next.y > cell.y)
        direction = HexU;
    else if (next.x < cell.x && next.y > cell.y)
        direction = HexUR;
    else if (next.x < cell.x && next.y < cell.y)
        direction = HexDR;
    else if (next.x == cell.x && next.y < cell.y)
        direction = HexD;
    else if (next.x > cell.x && next.y < cell.y)
        direction = HexDL;
    else if (next.x > cell.x && next.y > cell.y)
        direction = HexUL;
    std::string name;
    if (direction >= 0) {
        const int colour = f.chainColour < 0 ? kFreeArrowColour : f.chainColour;
        name = (boost::format("strelka_%1%_%2%") % direction % colour).str();
    }
    e.arrowNode = name.empty() ? zest::createEmptyNode() : zest::createNode(name);
    e.arrowNode->setPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
    e.arrowShown = true;
}

void clearChainSelection() {
    GameField& f = gameField();
    // The chain is left whole in these cases, not partly cleared.
    if (f.heroPowerActive || f.busy.delayedEventsPending) return;
    for (int i = 0; i < f.chainLength && i < kCellCount; ++i) {
        ChainLink& link = f.chain[i];
        FieldCell& c = linkCell(link);
        FieldElement& e = linkElement(link);
        if (c.lockHits > 0) {
            createLockNode(link.column, link.row);
        } else {
            setElementFx(link.column, link.row, "nofx");
            placeElementNodeAtCell(link.column, link.row);
        }
        e.arrowShown = false;
        c.inChain = false;
        // The link is freed last, since the calls above still take the cell's position from it.
        link = ChainLink();
    }
    f.resolutionPhase = ResolutionPhase::CleanUpDue;
    f.markedCount = 0;
    f.chainLength = 0;
    f.chainColour = -1;
    f.shakeShown = false;
}

void resetFlaggedSprites() {
    GameField& f = gameField();
    // Redraws marked elements alone, so a call in a frame without marks changes nothing on screen.
    // The flags are still needed here and are cleared in a second pass.
    forEachCellByRows([&](int c, int r) {
        const FieldElement& e = gameField().element(c, r);
        if (e.groupMark) showIdleLook(c, r);
    });
    for (FieldElement& e : f.elements) e.groupMark = false;
}

// Once heroPowerActive is off, handleFieldInput and clearChainSelection accept work on the chain
// again.
void cancelHeroTargeting() {
    GameField& f = gameField();
    clearAimPreview();
    f.heraclesPreviewShown = false;
    f.heroPowerActive = false;
}

}  // namespace field
