// Scheduling a hit on an element: each element keeps up to 100 hit times on
// the field's hit clock, and each cell marks which of them came from a
// special element.
#pragma once

namespace field {

// Schedules a hit on the target element `offset` ms after the last scheduled
// hit (fromLast) or after the source element's first hit. A hit from a
// lightning, line bonus or bomb marks its hit source. Nothing when the
// target's hit list is full.
void scheduleCellHit(bool fromLast, int offset, int sourceColumn, int sourceRow, int targetColumn,
                     int targetRow);

}  // namespace field
