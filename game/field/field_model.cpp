#include "field/field_model.h"

#include <algorithm>

namespace field {

namespace {

// Static storage: the record is several hundred kilobytes.
GameField theField;

}  // namespace

GameField& gameField() { return theField; }

PixelPos cellCentre(int originX, int originY, int column, int row) {
    PixelPos p;
    p.x = originX + kCellStepX * column;
    p.y = originY + kCellStepY * row + ((column & 1) != 0 ? kOddColumnDrop : 0);
    return p;
}

void FieldCell::resetForLevel() {
    lockHits = 0;
    monolithGrade = -1;
    monolithGem = 0;
    scheduledGradeHits = 0;
    scheduledLockHits = 0;
    stepFlag = true;
    waveVisited = false;
    waveStep = -1;
    flashMark = false;
    hintMark = false;
    hintShown = false;
    occupied = false;
    vacated = true;
    inChain = false;
    struck = false;
    chainFree = true;
    megaMonolith = false;
    appearDelay = 0;
    comboHit = false;
    shown = false;
    failedWaveDone = false;
    scatter = false;
    std::fill(hitSources, hitSources + kHitSlots, false);
}

void FieldElement::resetForLevel() {
    stoneVariant = -1;
    moving = false;
    specialFired = false;
    blackShell = false;
    pairNumber = 0;
    heroTarget = false;
    feather = false;
    skin = -1;
    gemNumber = 0;
    heraclesMark = false;
    swapPair = 0;
    swapMark = false;
    swapEffectId = -1;
    monolithContent = 0;
    std::fill(borderPresent, borderPresent + kHexDirections, false);
    std::fill(triggerCellColumn, triggerCellColumn + kCellCount, -1);
    std::fill(triggerCellRow, triggerCellRow + kCellCount, -1);
    std::fill(hitTimes, hitTimes + kHitSlots, -1);
    std::fill(hitDone, hitDone + kHitSlots, false);
    hasElement = false;
    arrowShown = false;
    hovered = false;
    hoverBlinkKey = -1;
    groupMark = false;
    heroDisplay = false;
}

}  // namespace field
