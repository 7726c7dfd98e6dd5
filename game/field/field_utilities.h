// Small field operations shared by the level start, the input, the render and
// the resolution: mouse coordinates, the effect pools, scheduled hits,
// tile-break layers, a point on a ray, hero targets, field queries, the idle
// blink wave, the follow effects, the hint display step, the cell layout
// clear and the per-cell draw passes.
#pragma once

#include "z_types.h"

namespace field {

// The mouse position, truncated toward zero.
int mouseX();
int mouseY();

// Resets the eight effect pools to their layers (all slots free, keys from 1).
void resetFieldEffectPools();
// Empties the small pool and the eight pools; when the level is left.
void clearFieldEffects();

// Schedules a hit on the target element `offset` ms after the last scheduled
// hit (fromLast) or after the source element's first hit. A hit from a
// lightning, line bonus or bomb marks its hit source. Nothing when the
// target's hit list is full.
void scheduleCellHit(bool fromLast, int offset, int sourceColumn, int sourceRow, int targetColumn,
                     int targetRow);

// The first tile-break layer with no active record (0 when all are busy).
void pickTileBreakLayer();
// Makes every tile-break record inactive and clears the pending flag.
void flushTileBreakLayers();

// (x, y) plus 1000 px along the angle in degrees.
zest::PointF pointAtAngle(float x, float y, float degrees);

// Arms entry k of the geometry neighbour row as the hero power's target.
void armHeroTargetCell(int k);

// Some present cell has a plain monolith or a lock.
bool anyMonolithOrLock();
// Some present, occupied cell holds a stone.
bool anyStone();

// Every plain colour chip blinks, delayed 5 ms per pixel from cell (0, 0).
void startBlinkWave();
// Ends the blinks and raises the blink-stopped flag.
void stopBlinkWave();

// Steps the hint on show: a cell whose "g_tip" has finished goes back to its
// idle place and leaves the hint; the hint ends with its last cell.
void updateShownHint();

// Moves each follow effect to its element's effect position.
void updateFollowEffects();

// Every cell absent, no keep-empty mark; raises the fresh-field flag.
void clearCellPresence();

// The per-cell draw passes of the field render.
void drawCellTiles();
void drawRestingElement(int column, int row);
void drawMovingElement(int column, int row);
void drawMedallionSlots();
void drawCellOverlays();

}  // namespace field
