#include "field/element_nodes.h"

namespace field {

void createTileNode(int, int, int) {}
void createElementNode(int, int) {}
void createMonolithNode(int, int) {}
void createLockNode(int, int) {}
void showBlackChip(int, int, bool) {}
void createSelectionMarkers() {}
void createMedallionPieceNode(int, int) {}
void createFeatherNode(int, int) {}
void setElementFx(int, int, const char*) {}
void stopElementFx(int, int) {}
void placeElementNode(int, int) {}
void placeElementNodeAtCell(int, int) {}
bool elementFxFinished(int, int) { return true; }

}  // namespace field
