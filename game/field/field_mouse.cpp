/*
 * Takes each coordinate from the engine's current mouse position on every call.
 */
#include "field/field_mouse.h"

#include "z_input.h"

namespace field {

int mouseX() { return static_cast<int>(zest::mousePosition().x); }
int mouseY() { return static_cast<int>(zest::mousePosition().y); }

}  // namespace field
