/*
 * Scene nodes for tiles, elements, monoliths, locks and feathers are built here from the state of
 * the cell and its element. Picture names come from that state, so kind, skin, grade and hit
 * counts must be set before a node is made. Making an element's node does not always place it, and
 * callers then use one of the placing functions. The effect helpers work on the stored nodes, and
 * the black chip spawn combines a random cell choice with a new picture.
 */
#include "field/element_nodes.h"

#include <boost/format.hpp>
#include <string>

#include "field/chain_input.h"
#include "field/field_model.h"
#include "field/field_reports.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "z_random.h"
#include "z_sound.h"

namespace field {

namespace {

std::string numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

// A null node is skipped, so callers may pass an element that has no picture yet.
void placeAtCell(const NodePtr& node, const FieldCell& c) {
    if (node) node->setPosition(static_cast<float>(c.x), static_cast<float>(c.y));
}

// The NODES name of an element's picture; empty for kinds without one.
std::string elementNodeName(FieldElement& e) {
    // A skin wins over the kind: an element with skin 3 is drawn as element_0_3 whatever its kind
    // says.
    if (e.skin >= 0) return numbered("element_0_%1%", e.skin);
    const int k = e.kind;
    if (k == KindStone) {
        // The variant is drawn once and stored in the element, so a stone keeps its look when its
        // node is built again. This is why the element is taken by non-const reference.
        if (e.stoneVariant == -1) e.stoneVariant = zest::randomInRange(0, 5);
        return numbered("kamen_%1%", e.stoneVariant);
    }
    if (k == KindGem) {
        // The gems of one early level wear pictures of their own.
        const shell::PlayerProfile& player = shell::playerProfile();
        const bool early = player.chapter == 0 && player.level_common == 2;
        return numbered(early ? "gem_a_%1%" : "gem_%1%", e.gemNumber);
    }
    if (k == KindTimeBonus) return "time";
    if (k == KindPointsBonus) return "ochki";
    // The number is the offset within the kind range, so the enumerators must stay consecutive and
    // in the order of the pictures.
    if (k >= KindEmerald0 && k <= KindEmerald2) return numbered("izumrud_%1%", k - KindEmerald0);
    if (k >= KindLineUrDl && k <= KindLineAll) return numbered("bon_%1%", k - KindLineUrDl);
    if (k == KindCoin) return "moneta";
    if (k == KindCoinBunch) return "moneta_sv";
    if (k == KindBomb) return "bomba";
    if (k == KindMegaBomb) return "bomba_mega";
    if (k == KindChest) return "sunduk";
    if (k == KindCombo) return "kombo";
    if (k == KindKey) return numbered("klyuch_%1%", e.pairNumber);
    if (k == KindDoor) return numbered("dver_%1%", e.pairNumber);
    if (k == KindTrigger) return numbered("triger_%1%", e.triggerColour);
    return std::string();
}

}  // namespace

void createTileNode(int column, int row, int tileLayers) {
    FieldCell& c = gameField().cell(column, row);
    c.tileNode = shell::createSceneNode(numbered("tile_%1%", tileLayers));
    c.chainNode = shell::createSceneNode("videlenniy");
    placeAtCell(c.tileNode, c);
    placeAtCell(c.chainNode, c);
}

// The node is left unplaced; releaseGem, for one, follows this with placeElementNodeAtCell.
void createElementNode(int column, int row) {
    FieldElement& e = gameField().element(column, row);
    const std::string name = elementNodeName(e);
    // A medallion piece keeps the piece node it was given. Any other kind
    // without a picture shows nothing rather than an earlier element.
    const bool keepPiece = name.empty() && e.kind == KindMedallionPiece && e.node;
    // An empty node is made rather than a null one, so the setFx call below has something to act
    // on. A medallion piece that has no node yet gets one as well.
    if (!keepPiece)
        e.node = name.empty() ? std::make_shared<zest::Node>() : shell::createSceneNode(name);
    e.node->setFx("nofx");
}

namespace {

std::string monolithGradeName(const FieldCell& c, const FieldElement& e) {
    return (boost::format("monolit_%1%_%2%") % c.monolithGrade % e.monolithContent).str();
}

}  // namespace

void createMonolithNode(int column, int row) {
    FieldCell& c = gameField().cell(column, row);
    const FieldElement& e = gameField().element(column, row);
    // A grade of -1 means no monolith, and the cell then gets the empty picture. Grade 0 is still
    // a standing monolith.
    std::string name = "empty";
    if (c.megaMonolith && c.monolithGrade >= 0)
        name = "monolit_mega";
    else if (c.monolithGrade >= 0)
        name = monolithGradeName(c, e);
    c.monolithNode = shell::createSceneNode(name);
    placeAtCell(c.monolithNode, c);
}

void refreshMonolithNode(int column, int row) {
    FieldCell& c = gameField().cell(column, row);
    // A monolith gone keeps its last picture until it is built again.
    if (c.monolithGrade == -1) return;
    c.monolithNode = shell::createSceneNode(monolithGradeName(c, gameField().element(column, row)));
    placeAtCell(c.monolithNode, c);
}

void refreshTileNode(int layersLeft, int record) {
    GameField& f = gameField();
    // The slots form a flat table with kTileBreakLayers entries per record, so
    // currentTileBreakLayer must already be the layer chosen for this break.
    TileBreakSlot& s = f.tileBreakSlots[record * kTileBreakLayers + f.currentTileBreakLayer];
    // The picture is of the layer breaking off, not of what stays: with 1 layer left it is tile_2.
    s.node = shell::createSceneNode(numbered("tile_%1%", layersLeft + 1));
}

void createLockNode(int column, int row) {
    FieldCell& c = gameField().cell(column, row);
    // Lock pictures count from 0, so lockHits must be at least 1: a lock with 1 hit left shows
    // zamok_0.
    c.lockNode = shell::createSceneNode(numbered("zamok_%1%", c.lockHits - 1));
    c.lockNode->setFx("nofx");
    placeAtCell(c.lockNode, c);
}

// Only the picture changes here; the blackShell mark is the caller's to set. The name is built
// from the skin, so the element must be a chip that has one.
void showBlackChip(int column, int row, bool quiet) {
    FieldCell& c = gameField().cell(column, row);
    FieldElement& e = gameField().element(column, row);
    e.node = shell::createSceneNode(numbered("element_bl_0_%1%", e.skin));
    e.node->setFx("ch_f_poyavlenie");
    placeAtCell(e.node, c);
    // A quiet appearance still swaps the node and runs its effect, but leaves out the extra burst
    // and the sound.
    if (quiet) return;
    gameField().generalEffects.playAt(numbered("ch_f_poyavl_rom_%1%", e.skin),
                                      "ch_f_poyavlenie_rom", static_cast<float>(c.x),
                                      static_cast<float>(c.y));
    zest::playSound("g_black_chip_app", -1);
}

void createSelectionMarkers() {
    GameField& f = gameField();
    f.selectionMarkers[0] = shell::createSceneNode("videlenniy");
    f.selectionMarkers[1] = shell::createSceneNode("videlenniy_2");
}

void createMedallionPieceNode(int column, int row) {
    FieldElement& e = gameField().element(column, row);
    e.node = shell::createSceneNode(fieldHooks().medallionPieceNode());
    e.node->setFx("nofx");
    // The piece is placed at the element's own position, which can differ from the cell centre
    // while it moves.
    e.node->setPosition(static_cast<float>(e.x), static_cast<float>(e.y));
}

void createFeatherNode(int column, int row) {
    FieldElement& e = gameField().element(column, row);
    // The feather is a second node beside the element's own, so code that moves or shakes the
    // element has to treat both.
    e.secondNode = shell::createSceneNode("pero");
    placeAtCell(e.secondNode, gameField().cell(column, row));
}

void setElementFx(int column, int row, const char* name) {
    const NodePtr& node = gameField().element(column, row).node;
    if (node) node->setFx(name);
}

void stopElementFx(int column, int row) {
    const NodePtr& node = gameField().element(column, row).node;
    if (!node) return;
    zest::FxPtr fx = node->getFx();
    if (fx) fx->stop();
}

// This follows e.x and e.y, for an element on the move; placeElementNodeAtCell uses the cell
// centre instead.
void placeElementNode(int column, int row) {
    const FieldElement& e = gameField().element(column, row);
    if (e.node) e.node->setPosition(static_cast<float>(e.x), static_cast<float>(e.y));
}

void placeElementNodeAtCell(int column, int row) {
    placeAtCell(gameField().element(column, row).node, gameField().cell(column, row));
}

bool elementFxFinished(int column, int row) {
    return shell::isNodeFxFinished(gameField().element(column, row).node);
}

void restElementAtCell(int column, int row) {
    const FieldCell& c = gameField().cell(column, row);
    FieldElement& e = gameField().element(column, row);
    // The effect is replaced before the node is placed, because a running effect moves its node
    // and could carry it off the centre again.
    setElementFx(column, row, "nofx");
    placeAtCell(e.node, c);
    if (e.feather && e.secondNode) {
        e.secondNode->setFx("nofx");
        placeAtCell(e.secondNode, c);
    }
}

void shakeElement(int column, int row, const char* name) {
    FieldCell& c = gameField().cell(column, row);
    FieldElement& e = gameField().element(column, row);
    // On a locked cell the lock shakes in place of the element: its node is swapped for the select
    // picture of the same number, and the element and feather keep still.
    if (c.lockHits > 0) {
        c.lockNode = shell::createSceneNode(numbered("zamok_select_%1%", c.lockHits - 1));
        placeAtCell(c.lockNode, c);
        return;
    }
    setElementFx(column, row, name);
    if (e.feather && e.secondNode) e.secondNode->setFx(name);
}

}  // namespace field

namespace field {

// pick is asked about every cell, absent and empty ones included, so it must test present and
// occupied itself. The result is a cell index, or -1 when nothing fits.
int randomCellWhere(const std::function<bool(const FieldCell&, const FieldElement&)>& pick) {
    const GameField& f = gameField();
    int candidates[kCellCount];
    int count = 0;
    forEachCellByRows([&](int column, int row) {
        const int i = cellIndex(column, row);
        if (pick(f.cells[i], f.elements[i])) candidates[count++] = i;
    });
    return count == 0 ? -1 : candidates[zest::randomInRange(0, count)];
}

bool spawnBlackChip() {
    GameField& f = gameField();
    const int i = randomCellWhere([](const FieldCell& c, const FieldElement& e) {
        // Chips in a chain are left out, so a chip the player has already linked does not turn
        // black under the drag.
        return c.present && c.occupied && isChipKind(e.kind) && c.lockHits == 0 && !e.blackShell &&
               !c.inChain;
    });
    if (i < 0) return false;
    const int column = i / kRows, row = i % kRows;
    // The mark also takes the chip out of later draws, since the filter above rejects shelled
    // chips.
    f.elements[i].blackShell = true;
    showBlackChip(column, row, false);
    placeElementNodeAtCell(column, row);
    if (playedLevel().levelModeName == "bonus") resetFlaggedSprites();
    return true;
}

}  // namespace field
