// The hint on show: each of its cells plays "g_tip" once and then goes back
// to rest; the hint ends with its last cell.
#pragma once

namespace field {

// Steps the hint on show: a cell whose "g_tip" has finished goes back to its
// idle place, loses its effect and leaves the hint; the hint ends when no
// cell of it is still showing. Cells whose entries a recount has freed are
// withdrawn all the same, as their entries still name them.
void updateShownHint();

}  // namespace field
