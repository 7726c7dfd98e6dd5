// The far end of a lightning bolt: a point 1000 px along a ray.
#pragma once

#include "z_types.h"

namespace field {

// (x, y) plus 1000 px along the angle in degrees.
zest::PointF pointAtAngle(float x, float y, float degrees);

}  // namespace field
