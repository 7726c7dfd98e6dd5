// Draws the whole field once a frame: its own nodes by walking the records,
// interleaved with its effect pools, in the field's visual stacking.
#pragma once

namespace field {

void renderField();

}  // namespace field
