// The two small animations of the refill: an element's node falling into its
// new cell, and a feather settling on a chip.
#pragma once

namespace field {

// The element that moved from (column, fromRow) to (column, toRow) falls:
// its node becomes a deep copy of the upper element's node and flies from
// the element's position to the lower cell's centre with
// "padenie_el_na_pole"; it bounces when it lands.
void dropElementOnField(int column, int fromRow, int toRow);

// A feather settles on one random free-standing colour chip: not falling,
// without feather, shell or lock. Nothing happens when there is none.
void showFeather();

}  // namespace field
