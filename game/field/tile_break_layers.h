// The tile-break layers: ten layers of one record per cell, so the breaks of
// one wave of hits play beside those of a wave still running.
#pragma once

namespace field {

// The first tile-break layer with no active record (0 when all are busy).
void pickTileBreakLayer();
// Makes every tile-break record inactive and clears the pending flag.
void flushTileBreakLayers();

}  // namespace field
