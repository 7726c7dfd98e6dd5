// The scene nodes of the field's cells and elements: tiles, element pictures,
// monoliths, locks, black chips and the two selection markers. Each builder
// replaces the node it makes; none of them places an element node, the
// callers put it at the element's position.
#pragma once

#include <functional>

namespace field {

struct FieldCell;
struct FieldElement;

// The cell's tile node "tile_%1%" (the layer count) and its chain highlight
// "videlenniy", both at the cell centre.
void createTileNode(int column, int row, int tileLayers);

// The element's node by its skin and kind, with the effect "nofx". A
// medallion piece keeps its piece node; any other kind with no picture of its
// own gets an empty plain node, so nothing of an earlier element shows
// through.
void createElementNode(int column, int row);

// The cell's monolith node by grade (or the mega monolith), at the centre;
// "empty" once the monolith is gone.
void createMonolithNode(int column, int row);
// The monolith's picture of its grade after it lost one (a mega monolith
// shows a plain one); a monolith gone keeps its last picture.
void refreshMonolithNode(int column, int row);

// The picture of the tile layer that just broke ("tile_%1%", layersLeft + 1)
// into tile-break record `record` of the current tile-break layer.
void refreshTileNode(int layersLeft, int record);

// The cell's lock node "zamok_%1%" (hits - 1), with "nofx", at the centre.
void createLockNode(int column, int row);

// The black shell over the chip: "element_bl_0_%1%" with the skin and the
// effect "ch_f_poyavlenie". Unless quiet, also the appearance flash in the
// field's general pool and the sound "g_black_chip_app".
void showBlackChip(int column, int row, bool quiet);

// A black shell closes over one random plain chip that is free: not in the
// chain, without lock or shell. False when there was none. In a bonus level
// the flagged sprites go back to rest as well.
bool spawnBlackChip();

// A random cell, by index, among those whose cell and element `pick`
// accepts, scanned row by row; -1 when there is none.
int randomCellWhere(const std::function<bool(const FieldCell&, const FieldElement&)>& pick);

// The two selection markers "videlenniy" and "videlenniy_2".
void createSelectionMarkers();

}  // namespace field

namespace field {

// The medallion panel's piece node on the element, with "nofx", at the
// element's position.
void createMedallionPieceNode(int column, int row);

// The feather "pero" as the element's second node, at the cell centre.
void createFeatherNode(int column, int row);

}  // namespace field

namespace field {

// Starts the effect FX[name] on the element's node ("nofx" is its idle look).
void setElementFx(int column, int row, const char* name);
// Stops the effect of the element's node, if it has one.
void stopElementFx(int column, int row);
// Places the element's node at the element's position.
void placeElementNode(int column, int row);
// Places the element's node at its cell's centre.
void placeElementNodeAtCell(int column, int row);
// True when the element's node has no effect running any more.
bool elementFxFinished(int column, int row);

// The element at rest: "nofx" on its node at the cell centre, and on its
// feather there too.
void restElementAtCell(int column, int row);
// The element shakes with FX[name], its feather along; a locked cell shows
// its lock selected ("zamok_select_%1%", hits - 1) instead.
void shakeElement(int column, int row, const char* name);

}  // namespace field
