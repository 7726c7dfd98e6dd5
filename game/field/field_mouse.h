// The mouse as the field reads it: whole screen pixels.
#pragma once

namespace field {

// The mouse position, truncated toward zero.
int mouseX();
int mouseY();

}  // namespace field
