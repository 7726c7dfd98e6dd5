#include "field/field_model.h"

#include <gtest/gtest.h>

namespace field {
namespace {

struct CentreCase {
    int column, row;
    int dx, dy;  // offset from the origin
};

TEST(FieldModel, CellCentresSitOnTheHexGrid) {
    const CentreCase cases[] = {
        {0, 0, 0, 0},    // cell (0, 0) is the origin
        {1, 0, 54, 31},  // odd columns hang half a cell lower
        {2, 0, 108, 0}, {0, 1, 0, 62}, {3, 4, 162, 279}, {15, 10, 810, 651},  // the far corner
    };
    for (const auto& c : cases) {
        const PixelPos p = cellCentre(200, 90, c.column, c.row);
        EXPECT_EQ(p.x, 200 + c.dx) << c.column << "," << c.row;
        EXPECT_EQ(p.y, 90 + c.dy) << c.column << "," << c.row;
    }
}

TEST(FieldModel, CellIndexRunsDownEachColumn) {
    EXPECT_EQ(cellIndex(0, 0), 0);
    EXPECT_EQ(cellIndex(0, 10), 10);
    EXPECT_EQ(cellIndex(1, 0), 11);
    EXPECT_EQ(cellIndex(15, 10), kCellCount - 1);
}

}  // namespace
}  // namespace field
