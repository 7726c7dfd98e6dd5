// The simple players' chain finders on small hand-made fields: a move that
// runs through a special is seen by the finder that allows specials, and
// only by it.
#include "game/shell/field_chains.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/field/field_fixture.h"

namespace shell {
namespace game_run_testing {
namespace {

using field_testing::putElement;

class FieldChainsTest : public field_testing::FieldTest {};

// Three cells down one column: a chip of colour 2 above `middle` above
// another chip of colour 2.
void columnOfThree(int middle) {
    putElement(5, 4, 2);
    putElement(5, 5, middle);
    putElement(5, 6, 2);
}

TEST_F(FieldChainsTest, AChainThroughACoinOrABonusIsFoundOnlyThroughSpecials) {
    for (const int middle :
         {int(field::KindCoin), int(field::KindTimeBonus), int(field::KindBomb)}) {
        SCOPED_TRACE(middle);
        field_testing::blankField();
        columnOfThree(middle);
        EXPECT_TRUE(findChain(6).empty());
        const std::vector<field::CellPos> chain = findChainThroughSpecials(6);
        ASSERT_EQ(chain.size(), 3u);
        EXPECT_EQ(chain[1].column, 5);
        EXPECT_EQ(chain[1].row, 5);
    }
}

TEST_F(FieldChainsTest, NoChainRunsThroughWhatJoinsNoChain) {
    struct Case {
        const char* what;
        int kind;
        bool blackShell;
        bool monolith;
        int pair;
    };
    const Case cases[] = {
        {"a chip of another colour", 3, false, false, 0},
        {"a chest", field::KindChest, false, false, 0},
        {"a key", field::KindKey, false, false, 1},
        {"a black coin", field::KindCoin, true, false, 0},
        {"a coin under a monolith", field::KindCoin, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field_testing::blankField();
        columnOfThree(c.kind);
        field_testing::elementAt(5, 5).blackShell = c.blackShell;
        field_testing::elementAt(5, 5).pairNumber = c.pair;
        field_testing::cellAt(5, 5).monolithGrade = c.monolith ? 0 : -1;
        EXPECT_TRUE(findChainThroughSpecials(6).empty());
    }
}

TEST_F(FieldChainsTest, ThreeChipsOfOneColourAreFoundByBoth) {
    columnOfThree(2);
    EXPECT_EQ(findChain(6).size(), 3u);
    EXPECT_EQ(findChainThroughSpecials(6).size(), 3u);
}

}  // namespace
}  // namespace game_run_testing
}  // namespace shell
