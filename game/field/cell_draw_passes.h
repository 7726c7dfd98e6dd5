// The per-cell draw passes of the field render: tiles and chain highlights,
// elements at rest and in motion, medallion pieces, and what is drawn over
// the elements (feathers, locks, chain arrows). Each draws node trees
// directly, outside the scene's render list.
#pragma once

namespace field {

// Tiles of the shown cells; the chain highlight while a chain is built.
void drawCellTiles();
// An element at rest (not a gem or medallion piece) and its aim mark while
// the preview is shown.
void drawRestingElement(int column, int row);
// A moving element, its aim mark and the lock of its cell.
void drawMovingElement(int column, int row);
// Every medallion piece in flight.
void drawMedallionSlots();
// Feathers and locks over the shown cells, then the chain arrows.
void drawCellOverlays();

}  // namespace field
