// A resolution fixture with a level "L" whose wave seeds and wave delay the
// test sets, node makers that keep what they made, and the names of the
// effects the field's pools hold.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "field/field_model.h"
#include "level/level_context.h"
#include "resolution_fixture.h"
#include "shell/scene_nodes.h"

namespace field_testing {

class WaveFixture : public ResolutionFixture {
protected:
    void SetUp() override {
        ResolutionFixture::SetUp();
        level::levelContext().levelName = "L";
        runLua("levels_chips = { L = { num = 3, skin = { 2, 3, 4 } } }");
        seeds("1, 7, 5", 100);
        shell::setSceneNodeMaker([](const std::string&) { return std::make_shared<zest::Node>(); });
    }
    void TearDown() override {
        shell::setSceneNodeMaker(nullptr);
        ResolutionFixture::TearDown();
    }

    // The field cleared again, with the fixture's three colours.
    static void resetField() {
        field_testing::blankField();
        field::GameField& f = field::gameField();
        f.chipSkins.count = 3;
        for (int k = 0; k < 3; ++k) f.chipSkins.skin[k] = k + 2;
        f.comboCounter = 1;
    }

    // The level's seed list (its Lua items) and the wave delay.
    void seeds(const std::string& list, int delay) {
        runLua("levels_fieldappear = { time_do_poyavlenie_tile = " + std::to_string(delay) +
               ", L = { { " + list + " } } }");
    }

    // Every cell present and holding a chip with its nodes.
    static void fullField() {
        field::forEachCellByColumns([&](int c, int r) { withNodes(c, r); });
    }
    static void withNodes(int column, int row) {
        chip(column, row);
        cellAt(column, row).tileNode = std::make_shared<zest::Node>();
        elementAt(column, row).node = std::make_shared<zest::Node>();
    }

    // The effect a node plays, "" for none.
    static std::string fxOf(const zest::NodePtr& node) {
        const zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
        return fx ? fx->name() : std::string();
    }
    // The effects of a pool's first `count` slots (a cleared pool fills
    // them in order).
    static std::vector<std::string> poolEffects(const shell::EffectPool& pool) {
        std::vector<std::string> out;
        for (int s = 0; s < pool.usedCount(); ++s) out.push_back(fxOf(pool.nodeAt(s)));
        return out;
    }
    static bool poolHas(const shell::EffectPool& pool, const std::string& fx) {
        for (const std::string& name : poolEffects(pool))
            if (name == fx) return true;
        return false;
    }
};

// Steps between two cells of the grid, counted on the hexagons directly.
inline int hexDistance(int c1, int r1, int c2, int r2) {
    auto cube = [](int c, int r, int* x, int* y, int* z) {
        *x = c;
        *z = r - (c - (c & 1)) / 2;
        *y = -*x - *z;
    };
    int x1, y1, z1, x2, y2, z2;
    cube(c1, r1, &x1, &y1, &z1);
    cube(c2, r2, &x2, &y2, &z2);
    const int dx = x1 > x2 ? x1 - x2 : x2 - x1;
    const int dy = y1 > y2 ? y1 - y2 : y2 - y1;
    const int dz = z1 > z2 ? z1 - z2 : z2 - z1;
    return dx > dy ? (dx > dz ? dx : dz) : (dy > dz ? dy : dz);
}

}  // namespace field_testing
