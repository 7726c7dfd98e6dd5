// Combo elements: after a refill, every chain of chips the player could drag
// that touches a combo element is knocked as if it had been cut, its cells
// hit one after another by their distance from the combo element, which then
// leaves the field.
#pragma once

namespace field {

// A combo element's hit on a cell `distance` pixels away comes this late, ms.
constexpr int kComboHitMsPerPixel = 15;

// The after-refill pass of the combo elements (the field step's).
void knockComboElement();

// Frees the candidate chains the hint search left and their cells' marks.
void clearCandidateChains();

}  // namespace field
