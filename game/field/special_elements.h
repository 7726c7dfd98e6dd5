// The special elements of the field fire when a resolution reaches them:
// bombs and mega bombs strike their six neighbours, line bonuses send
// lightning lines across the field. Firing knocks nothing itself: it marks
// cells and schedules their hits on the field's hit clock for the knock-off,
// and schedules the bolts, hit flashes and blasts to appear at those times.
#pragma once

#include <string>

#include "field/field_model.h"

namespace field {

// Fires every special element that is due: marked, occupied, unlocked and
// not yet fired in this resolution. A fired special may mark further
// specials, so the search starts over until a whole pass fires nothing.
void fireSpecialElements();

// One lightning line from the cell in `direction`, one cell every `stepMs`
// after the source's first hit. Strikes, passes over or stops at each cell
// on its way; a line that leaves the field draws its bolt to the edge.
void lightningHit(HexDirection direction, int column, int row, int stepMs);

// The bolt from (fromX, fromY), shown after `delayMs`. A target with both
// coordinates negative names a direction to the field's edge: (-1, -2) up,
// (-1, -3) down, (-2, -2) up right, (-2, -3) down right, (-3, -3) down left,
// (-3, -2) up left; other negative pairs draw nothing.
void launchLightning(float fromX, float fromY, float toX, float toY, int delayMs);

// The hit flash of a line where it stopped (field effects layer).
void deferredLightningHit(const std::string& node, const std::string& effect, float x, float y);
// The blast of a bomb (flights layer) with its sound.
void deferredBombBlast(const std::string& node, const std::string& effect, float x, float y);

// The direction from one centre to another by comparing them: -1 when the
// two share a row or a centre.
int directionBetween(int fromX, int fromY, int toX, int toY);

// Holds the effect of the pool entry with `key` still for `ms` milliseconds;
// nothing for a key the pool does not hold.
void pauseEffectEntry(shell::EffectPool& pool, int key, int ms);

}  // namespace field
