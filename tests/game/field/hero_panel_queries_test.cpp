/*
 * Checks two yes-or-no questions about the whole field, each seen false before a cell is set up to
 * make it true.
 */
#include "field/hero_panel_queries.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::cellAt;
using field_testing::putElement;
using HeroPanelQueriesTest = field_testing::FieldTest;

TEST_F(HeroPanelQueriesTest, QueriesForTheHeroesPanel) {
    cellAt(3, 3).present = true;
    cellAt(3, 3).monolithGrade = 0;
    // With this flag set, even a grade of 0 does not count.
    cellAt(3, 3).megaMonolith = true;
    EXPECT_FALSE(anyMonolithOrLock());
    cellAt(4, 4).present = true;
    cellAt(4, 4).lockHits = 1;
    EXPECT_TRUE(anyMonolithOrLock());
    EXPECT_FALSE(anyStone());
    putElement(6, 6, KindStone);
    EXPECT_TRUE(anyStone());
}

}  // namespace
}  // namespace field
