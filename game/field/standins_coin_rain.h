// ---------------------------------------------------------------------------
// STAND-IN for the coin rain a task's coin prize drops on the field: it only
// notes "dropCoinsOnField <amount>" in `standInCalls()` (shell/standins.h).
// The field's coin rain replaces this header.
// ---------------------------------------------------------------------------
#pragma once

namespace field {

void dropCoinsOnField(float x, float y, int amount);

}  // namespace field
