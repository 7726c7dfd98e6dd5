// What the heroes panel asks of the field before a power may fire.
#pragma once

namespace field {

// Some present cell has a plain monolith or a lock (before the cyclop fires).
bool anyMonolithOrLock();
// Some present, occupied cell holds a stone (before poseidon fires).
bool anyStone();

}  // namespace field
