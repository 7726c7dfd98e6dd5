/*
 * Keeps each present cell's border pieces in step with its neighbours. A rebuild reads the tint
 * once, then compares every side's neighbour entry with the element's borderPresent flag and acts
 * only where they disagree. A side that opens gets a piece stored in the element's record; a side
 * that closes sends a copy to the borderEffects pool, which fades it later the farther the cell
 * lies from the source.
 */
#include "field/field_border.h"

#include <boost/format.hpp>

#include "field/field_model.h"
#include "field/hex_neighbours.h"
#include "field/played_level.h"
#include "shell/scene_nodes.h"
#include "z_geometry.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_readers.h"

namespace field {

namespace {

// Both name tables are indexed by HexDirection, like the neighbour rows, so their order must not
// change: side 1 is HexUR, and with variant 2 its detail is "border2_u_r_2".
const char* const kSideNames[kHexDirections] = {"border_u", "border_u_r", "border_d_r",
                                                "border_d", "border_d_l", "border_u_l"};
const char* const kDetailNames[kHexDirections] = {"border2_u_%1%",   "border2_u_r_%1%",
                                                  "border2_d_r_%1%", "border2_d_%1%",
                                                  "border2_d_l_%1%", "border2_u_l_%1%"};

// A border node of one side with its tinted detail child, at the cell centre.
NodePtr makePiece(int side, int variant, const zest::Color& colour, const FieldCell& c,
                  NodePtr* detailOut) {
    NodePtr piece = shell::createSceneNode(kSideNames[side]);
    NodePtr detail = shell::createSceneNode((boost::format(kDetailNames[side]) % variant).str());
    piece->addChild(detail, false);
    piece->setPosition(static_cast<float>(c.x), static_cast<float>(c.y));
    detail->setColor(colour);
    *detailOut = detail;
    return piece;
}

// A copy of the piece fades out at the cell once `holdMs` have passed; the
// wait is the effect's own pause, so the pool frees the slot as usual.
void fadeOut(shell::EffectPool& pool, const NodePtr& piece, const FieldCell& c, int holdMs) {
    shell::EffectSpec spec;
    spec.node = piece;
    spec.effectName = "ugasanie_bordyura";
    spec.hasPos = true;
    spec.x = static_cast<float>(c.x);
    spec.y = static_cast<float>(c.y);
    const int key = pool.addClone(spec);
    // The pause has to go on the node the pool holds, not on the piece passed in, so the key from
    // addClone is turned into a slot and then into that node.
    const NodePtr node = pool.nodeAt(pool.slotOfKey(key));
    const zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
    if (fx && holdMs > 0) fx->setPause(static_cast<float>(holdMs), 0.0f);
}

}  // namespace

std::string backgroundFilePath(const std::string& key) {
    return "config_gamedata/g_back/" + key + ".lua";
}

zest::Color readBorderColour() {
    const std::string path = backgroundFilePath(playedLevel().backgroundKey);
    zest::Lua::State background;
    background.doFile(path);
    zest::Lua::StackValue colour = background.global("border_color");
    // A missing file and a missing key both end here, because neither leaves a table in the
    // global.
    if (!colour.isTable()) {
        ZLOGF(zest::kLogWarning,
              boost::format("no border_color in [%1%]; the border is drawn white") % path);
        return zest::Color(1, 1, 1, 1);
    }
    return zest::readConfigColor(colour);
}

// The fraction is cut off: a cell 62 px away gives 120.9 + 2500, so 2620 ms, and the source cell
// itself waits 2500.
int borderFadeDelayMs(int distance) { return static_cast<int>(distance * 1.95 + 2500); }

void buildFieldBorder(int column, int row, int sourceColumn, int sourceRow,
                      const zest::Color& colour) {
    GameField& f = gameField();
    const FieldCell& c = f.cell(column, row);
    FieldElement& e = f.element(column, row);
    neighbourCells(column, row, 0, RuleBorder);
    // This row is shared by all cells and holds this cell's result only until RuleBorder runs
    // again.
    const CellPos* around = neighbourRow(RuleBorder);
    for (int k = 0; k < kHexDirections; ++k) {
        const bool open = around[k].column < 0;
        // A side already open with its piece is left alone, so repeated rebuilds neither draw a
        // new variant nor replace the node.
        if (open && !e.borderPresent[k]) {
            e.borderPresent[k] = true;
            e.borderVariants[k] = zest::randomInRange(1, 4);
            e.borderNodes[k] =
                makePiece(k, e.borderVariants[k], colour, c, &e.borderDetailNodes[k]);
        } else if (!open && e.borderPresent[k]) {
            e.borderPresent[k] = false;
            NodePtr detail;
            // The stored variant is used again, so the fading copy shows the same detail as the
            // piece that stood there.
            NodePtr fading = makePiece(k, e.borderVariants[k], colour, c, &detail);
            const FieldCell& source = f.cell(sourceColumn, sourceRow);
            const int delay = borderFadeDelayMs(zest::intDistance(c.x, c.y, source.x, source.y));
            fadeOut(f.borderEffects, fading, c, delay);
        }
    }
}

void rebuildFieldBorder(int sourceColumn, int sourceRow) {
    // One read per rebuild: the colour cannot change between cells.
    const zest::Color colour = readBorderColour();
    const GameField& f = gameField();
    forEachCellByRows([&](int column, int row) {
        if (f.cell(column, row).present)
            buildFieldBorder(column, row, sourceColumn, sourceRow, colour);
    });
}

}  // namespace field
