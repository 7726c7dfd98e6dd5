/*
 * Puts the new hit time in the target's first free slot (-1) and moves the shared lastScheduledHit
 * to it, so that a following call with fromLast set builds on this hit.
 */
#include "field/scheduled_hits.h"

#include "field/field_model.h"

namespace field {

namespace {

bool isHitSourceKind(int kind) { return kind >= KindLightningU && kind <= KindBomb; }

}  // namespace

void scheduleCellHit(bool fromLast, int offset, int sourceColumn, int sourceRow, int targetColumn,
                     int targetRow) {
    GameField& f = gameField();
    const FieldElement& source = f.element(sourceColumn, sourceRow);
    const int time = (fromLast ? f.lastScheduledHit : source.hitTimes[0]) + offset;
    FieldElement& target = f.element(targetColumn, targetRow);
    for (int i = 0; i < kHitSlots; ++i) {
        if (target.hitTimes[i] != -1) continue;
        target.hitTimes[i] = time;
        f.lastScheduledHit = time;
        // The flag shares its index with the time just stored.
        if (isHitSourceKind(source.kind)) f.cell(targetColumn, targetRow).hitSources[i] = true;
        return;
    }
}

}  // namespace field
