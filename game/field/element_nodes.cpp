#include "field/element_nodes.h"

#include <string>

#include <boost/format.hpp>

#include "field/field_model.h"
#include "field/standins_level.h"
#include "shell/scene_nodes.h"
#include "z_sound.h"
#include "z_random.h"

namespace field {

namespace {

FieldCell& cellOf(int column, int row) { return gameField().cells[cellIndex(column, row)]; }
FieldElement& elementOf(int column, int row) {
    return gameField().elements[cellIndex(column, row)];
}

std::string numbered(const char* format, int n) { return (boost::format(format) % n).str(); }

void placeAtCell(const NodePtr& node, const FieldCell& c) {
    if (node) node->setPosition(static_cast<float>(c.x), static_cast<float>(c.y));
}

// The NODES name of an element's picture; empty for kinds without one.
std::string elementNodeName(FieldElement& e) {
    if (e.skin >= 0) return numbered("element_0_%1%", e.skin);
    const int k = e.kind;
    if (k == KindStone) {
        if (e.stoneVariant == -1) e.stoneVariant = zest::randomInRange(0, 5);
        return numbered("kamen_%1%", e.stoneVariant);
    }
    if (k == KindGem) {
        const CampaignPosition& pos = campaignPosition();
        const bool early = pos.chapter == 0 && pos.levelCommon == 2;
        return numbered(early ? "gem_a_%1%" : "gem_%1%", e.gemNumber);
    }
    if (k == KindTimeBonus) return "time";
    if (k == KindPointsBonus) return "ochki";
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
    FieldCell& c = cellOf(column, row);
    c.tileNode = shell::createSceneNode(numbered("tile_%1%", tileLayers));
    c.chainNode = shell::createSceneNode("videlenniy");
    placeAtCell(c.tileNode, c);
    placeAtCell(c.chainNode, c);
}

void createElementNode(int column, int row) {
    FieldElement& e = elementOf(column, row);
    const std::string name = elementNodeName(e);
    // A kind without a picture shows nothing rather than an earlier element.
    e.node = name.empty() ? std::make_shared<zest::Node>() : shell::createSceneNode(name);
    e.node->setFx("nofx");
}

void createMonolithNode(int column, int row) {
    FieldCell& c = cellOf(column, row);
    const FieldElement& e = elementOf(column, row);
    const std::string name =
        c.megaMonolith
            ? std::string("monolit_mega")
            : (boost::format("monolit_%1%_%2%") % c.monolithGrade % e.monolithContent).str();
    c.monolithNode = shell::createSceneNode(name);
    placeAtCell(c.monolithNode, c);
}

void createLockNode(int column, int row) {
    FieldCell& c = cellOf(column, row);
    c.lockNode = shell::createSceneNode(numbered("zamok_%1%", c.lockHits - 1));
    c.lockNode->setFx("nofx");
    placeAtCell(c.lockNode, c);
}

void showBlackChip(int column, int row, bool quiet) {
    FieldCell& c = cellOf(column, row);
    FieldElement& e = elementOf(column, row);
    e.node = shell::createSceneNode(numbered("element_bl_0_%1%", e.skin));
    e.node->setFx("ch_f_poyavlenie");
    placeAtCell(e.node, c);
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
    FieldElement& e = elementOf(column, row);
    e.node = shell::createSceneNode(medallionPanel().pieceNodeName);
    e.node->setFx("nofx");
    e.node->setPosition(static_cast<float>(e.x), static_cast<float>(e.y));
}

void createFeatherNode(int column, int row) {
    FieldElement& e = elementOf(column, row);
    e.secondNode = shell::createSceneNode("pero");
    placeAtCell(e.secondNode, cellOf(column, row));
}

void setElementFx(int column, int row, const char* name) {
    const NodePtr& node = elementOf(column, row).node;
    if (node) node->setFx(name);
}

void stopElementFx(int column, int row) {
    const NodePtr& node = elementOf(column, row).node;
    if (!node) return;
    zest::FxPtr fx = node->getFx();
    if (fx) fx->stop();
}

void placeElementNode(int column, int row) {
    const FieldElement& e = elementOf(column, row);
    if (e.node) e.node->setPosition(static_cast<float>(e.x), static_cast<float>(e.y));
}

void placeElementNodeAtCell(int column, int row) {
    placeAtCell(elementOf(column, row).node, cellOf(column, row));
}

bool elementFxFinished(int column, int row) {
    const NodePtr& node = elementOf(column, row).node;
    if (!node) return true;
    zest::FxPtr fx = node->getFx();
    return !fx || fx->isFinished();
}

}  // namespace field
