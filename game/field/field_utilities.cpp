/*
 * Reads and changes the one shared field that gameField() returns; nothing is kept here between
 * calls. Cells and elements lie in parallel arrays under the same index, so most functions test a
 * cell and then act on its element. One group leaves marks for later frames, such as hit times,
 * hero targets and blink delays, and another steps or clears such marks. The draw functions go
 * over the same arrays and change nothing except the position of feather nodes.
 */
#include "field/field_utilities.h"

#include <cmath>

#include "field/element_nodes.h"
#include "field/field_model.h"
#include "z_geometry.h"
#include "z_input.h"
#include "z_random.h"

namespace field {

namespace {

// There is no bounds check at this level, so callers pass positions that lie inside the grid.
FieldCell& cellOf(int column, int row) { return gameField().cells[cellIndex(column, row)]; }
FieldElement& elementOf(int column, int row) {
    return gameField().elements[cellIndex(column, row)];
}

// Nodes are optional; an empty pointer draws nothing, which lets the draw passes below skip that
// test.
void draw(const NodePtr& node) {
    if (node) zest::drawNode(node);
}

void place(const NodePtr& node, float x, float y) {
    if (node) node->setPosition(x, y, false);
}

// A range test: it holds only while the hit-source kinds stay contiguous in the enumeration, and a
// kind inserted between these two would count as a source as well.
bool isHitSourceKind(int kind) { return kind >= KindLightningU && kind <= KindBomb; }

}  // namespace

int mouseX() { return static_cast<int>(zest::mousePosition().x); }
int mouseY() { return static_cast<int>(zest::mousePosition().y); }

void resetFieldEffectPools() {
    GameField& f = gameField();
    f.triggerEffects.reset(5);
    f.fieldWaveEffects.reset(6);
    f.borderEffects.reset(7);
    f.blinkEffects.reset(9);
    f.medallionDropEffects.reset(8);
    f.generalEffects.reset(10);
    f.flightEffects.reset(17);
    f.heroFireEffects.reset(18);
}

void clearFieldEffects() {
    GameField& f = gameField();
    f.smallEffects.clear();
    f.generalEffects.clear();
    f.flightEffects.clear();
    f.triggerEffects.clear();
    f.borderEffects.clear();
    f.heroFireEffects.clear();
    f.fieldWaveEffects.clear();
    f.medallionDropEffects.clear();
    f.blinkEffects.clear();
}

// The time goes into the target's first free slot and becomes the base for the next fromLast call,
// so such calls add up: after a hit at 300, two calls with offset 50 give 350 and 400. With a full
// list the base stays unchanged too.
void scheduleCellHit(bool fromLast, int offset, int sourceColumn, int sourceRow, int targetColumn,
                     int targetRow) {
    GameField& f = gameField();
    const FieldElement& source = elementOf(sourceColumn, sourceRow);
    const int time = (fromLast ? f.lastScheduledHit : source.hitTimes[0]) + offset;
    FieldElement& target = elementOf(targetColumn, targetRow);
    for (int i = 0; i < kHitSlots; ++i) {
        // -1 marks a free slot.
        if (target.hitTimes[i] != -1) continue;
        target.hitTimes[i] = time;
        f.lastScheduledHit = time;
        // The flag uses the same index as the time, which keeps each hit paired with its source.
        if (isHitSourceKind(source.kind)) cellOf(targetColumn, targetRow).hitSources[i] = true;
        return;
    }
}

// A layer counts as free only when no cell has an active record on it. If layer 0 is busy in a
// single cell and layer 1 in none, layer 1 is picked.
void pickTileBreakLayer() {
    GameField& f = gameField();
    f.currentTileBreakLayer = 0;
    for (int layer = 0; layer < kTileBreakLayers; ++layer) {
        bool busy = false;
        // The records of one cell lie side by side, so stepping by kTileBreakLayers visits the
        // same layer in every cell.
        for (int c = 0; c < kCellCount && !busy; ++c)
            busy = f.tileBreakSlots[c * kTileBreakLayers + layer].active;
        if (!busy) {
            f.currentTileBreakLayer = layer;
            return;
        }
    }
}

void flushTileBreakLayers() {
    GameField& f = gameField();
    for (TileBreakSlot& s : f.tileBreakSlots) s.active = false;
    f.tileBreakPending = false;
}

// Angle 0 gives (x + 1000, y) and angle 90 gives about (x, y + 1000).
zest::PointF pointAtAngle(float x, float y, float degrees) {
    // The program's own factor, a little above pi / 180.
    const float a = degrees * 0.017453333f;
    return zest::PointF(x + 1000.0f * std::cos(a), y + 1000.0f * std::sin(a));
}

// The neighbour row must already be filled for the cell in question. Success is reported only
// through heroTargetWanted, which drops to false; a caller trying several directions raises it
// first and stops once it is down.
void armHeroTargetCell(int k) {
    GameField& f = gameField();
    const CellPos p = f.neighbours.rows[5][k];
    // A negative column means there is no neighbour in this direction.
    if (p.column < 0) return;
    FieldElement& e = elementOf(p.column, p.row);
    if (e.heroTarget) return;
    const FieldCell& c = cellOf(p.column, p.row);
    // Locks are not tested here, so a chip in a locked cell can be armed.
    const bool kindOk = isChipKind(e.kind) || (e.kind >= KindTimeBonus && e.kind <= KindCoinBunch);
    if (!c.present || !c.occupied || !kindOk || e.blackShell) return;
    e.heroTarget = true;
    e.heroShot[0] = 0;
    e.heroShot[1] = zest::randomInRange(f.heroShotDelayLow, f.heroShotDelayHigh);
    e.heroShot[2] = f.heroShotValue;
    e.heroValue = 0;
    f.heroTargetWanted = false;
}

// Grade 0 is already a monolith. A cell of a mega monolith is passed over entirely, even if it has
// a lock.
bool anyMonolithOrLock() {
    for (const FieldCell& c : gameField().cells)
        if (c.present && !c.megaMonolith && (c.monolithGrade >= 0 || c.lockHits >= 1)) return true;
    return false;
}

bool anyStone() {
    const GameField& f = gameField();
    for (int i = 0; i < kCellCount; ++i)
        if (f.cells[i].present && f.cells[i].occupied && f.elements[i].kind == KindStone)
            return true;
    return false;
}

// The distance is taken from cell (0, 0) even when that cell is absent, since only its coordinates
// are used. A chip 120 pixels away gets a delay of 600.
void startBlinkWave() {
    GameField& f = gameField();
    const FieldCell& corner = f.cells[0];
    for (int i = 0; i < kCellCount; ++i) {
        const FieldCell& c = f.cells[i];
        FieldElement& e = f.elements[i];
        if (!c.present || !c.occupied || !isChipKind(e.kind) || e.blackShell) continue;
        e.blinkFlag = true;
        e.blinkElapsed = 0;
        e.blinkDelay = 5 * zest::intDistance(corner.x, corner.y, c.x, c.y);
    }
}

// The delays and elapsed times stay in the elements; startBlinkWave writes them anew for each chip
// it picks.
void stopBlinkWave() {
    GameField& f = gameField();
    f.blinkEffects.clear();
    for (int i = 0; i < kCellCount; ++i)
        if (f.cells[i].present) f.elements[i].blinkFlag = false;
    f.blinkStopped = true;
}

// Works in two passes: the first ends the hint on cells whose effect has finished, the second
// frees their entries and finds out whether any cell still shows it.
void updateShownHint() {
    GameField& f = gameField();
    if (f.shownHint < 0 || f.shownHint >= kHintChains) return;
    HintChain& group = f.hintChains[f.shownHint];
    for (HintEntry& entry : group.cells) {
        if (!entry.used) continue;
        FieldCell& c = cellOf(entry.column, entry.row);
        if (!c.present || !c.occupied || !c.hintShown) continue;
        if (!elementFxFinished(entry.column, entry.row)) continue;
        placeElementNodeAtCell(entry.column, entry.row);
        stopElementFx(entry.column, entry.row);
        c.hintShown = false;
    }
    // This pass looks at the cell's flag alone, so an entry is also freed when its cell lost the
    // hint elsewhere.
    bool anyLeft = false;
    for (HintEntry& entry : group.cells) {
        if (!entry.used) continue;
        if (cellOf(entry.column, entry.row).hintShown)
            anyLeft = true;
        else
            entry = HintEntry();
    }
    if (!anyLeft) f.hintShown = false;
}

// The record names its pooled effect by key. The finished test comes first, so the key is turned
// into a slot only for an effect that is still running.
void updateFollowEffects() {
    GameField& f = gameField();
    for (FollowEffect& follow : f.followEffects) {
        if (!follow.used) continue;
        if (f.generalEffects.isFinished(follow.effectKey)) {
            follow.used = false;
            continue;
        }
        const NodePtr& node = elementOf(follow.column, follow.row).node;
        zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
        // Without a running effect on the element there is no position to copy: the pooled effect
        // stays where it was and the record is kept.
        if (!fx || fx->isFinished()) continue;
        place(f.generalEffects.nodeAt(f.generalEffects.slotOfKey(follow.effectKey)), fx->getX(), fx->getY());
    }
}

// Other cell fields and the elements keep their old values, so code that reads them has to test
// the presence flag first.
void clearCellPresence() {
    GameField& f = gameField();
    for (int i = 0; i < kCellCount; ++i) {
        f.cells[i].present = false;
        f.keepEmpty[i] = false;
    }
    f.freshField = true;
}

// The chain node is drawn straight after its own tile and so lies over it.
void drawCellTiles() {
    const GameField& f = gameField();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const FieldCell& c = f.cells[cellIndex(column, row)];
            if (!c.present || !c.shown) continue;
            draw(c.tileNode);
            if (c.inChain && f.resolutionPhase == 3) draw(c.chainNode);
        }
    }
}

// Gems and medallion pieces are not drawn by this call, and the mark appears only while the
// Heracles preview is on.
void drawRestingElement(int column, int row) {
    const FieldElement& e = elementOf(column, row);
    if (!e.hasElement || e.kind == KindGem || e.kind == KindMedallionPiece) return;
    draw(e.node);
    if (e.heraclesMark && gameField().heraclesPreviewShown) draw(e.markNode);
}

// The lock is drawn here because drawCellOverlays leaves it out for moving elements. Unlike at
// rest, the mark does not depend on the preview flag.
void drawMovingElement(int column, int row) {
    const FieldElement& e = elementOf(column, row);
    if (!e.hasElement) return;
    draw(e.node);
    if (e.heraclesMark) draw(e.markNode);
    const FieldCell& c = cellOf(column, row);
    if (c.lockHits > 0) draw(c.lockNode);
}

void drawMedallionSlots() {
    for (const MedallionSlot& slot : gameField().medallionSlots)
        if (slot.used) draw(slot.node);
}

// The arrows get a pass of their own, so that they lie above the feathers and locks of all cells,
// including those in later rows.
void drawCellOverlays() {
    const GameField& f = gameField();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const FieldCell& c = f.cells[cellIndex(column, row)];
            const FieldElement& e = f.elements[cellIndex(column, row)];
            if (!c.present || !c.shown) continue;
            if (e.hasElement) {
                if (!e.moving) {
                    if (e.feather && e.secondNode && e.node) {
                        const zest::hgeVector p = e.node->getPosition();
                        place(e.secondNode, p.x, p.y);
                        draw(e.secondNode);
                    }
                    if (c.lockHits > 0) draw(c.lockNode);
                } else if (e.feather && e.node) {
                    // While the element moves, the feather takes its position from the running
                    // effect, cut to whole pixels. With no effect it is drawn where it was last
                    // placed.
                    zest::FxPtr fx = e.node->getFx();
                    if (fx) {
                        place(e.secondNode, static_cast<float>(static_cast<int>(fx->getX())),
                              static_cast<float>(static_cast<int>(fx->getY())));
                    }
                    draw(e.secondNode);
                }
            } else {
                // With no element in the cell, the feather is placed at the cell's own coordinates
                // instead.
                if (e.heroDisplay && e.feather) {
                    place(e.secondNode, static_cast<float>(c.x), static_cast<float>(c.y));
                    draw(e.secondNode);
                }
                if (c.lockHits > 0) draw(c.lockNode);
            }
        }
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const FieldCell& c = f.cells[cellIndex(column, row)];
            const FieldElement& e = f.elements[cellIndex(column, row)];
            if (c.present && c.shown && e.hasElement && !e.moving && e.arrowShown)
                draw(e.arrowNode);
        }
    }
}

}  // namespace field
