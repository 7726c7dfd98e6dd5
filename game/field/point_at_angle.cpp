#include "field/point_at_angle.h"

#include <cmath>

namespace field {

zest::PointF pointAtAngle(float x, float y, float degrees) {
    // The program's own factor, a little above pi / 180.
    const float a = degrees * 0.017453333f;
    return zest::PointF(x + 1000.0f * std::cos(a), y + 1000.0f * std::sin(a));
}

}  // namespace field
