/*
 * Checks that 90 is taken as degrees and leads 1000 units towards growing y.
 */
#include "field/point_at_angle.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace field {
namespace {

using PointAtAngleTest = field_testing::FieldTest;

TEST_F(PointAtAngleTest, PointAtAngle) {
    const zest::PointF p = pointAtAngle(100, 100, 90);
    // Near 90 degrees, angle rounding shifts x far more than y.
    EXPECT_NEAR(p.x, 100.0f, 0.1f);
    EXPECT_NEAR(p.y, 1100.0f, 0.01f);
}

}  // namespace
}  // namespace field
