/*
 * Draws the field in separate passes over the shared game field, reading its state and changing
 * only the positions of the feather nodes. Tiles come from one pass, elements from calls made cell
 * by cell for those at rest or moving, and feathers, locks and arrows from a last pass meant to
 * lie on top. Null nodes are skipped.
 */
#include "field/cell_draw_passes.h"

#include "field/field_model.h"

namespace field {

namespace {

void draw(const NodePtr& node) {
    if (node) zest::drawNode(node);
}

void place(const NodePtr& node, float x, float y) {
    if (node) node->setPosition(x, y, false);
}

}  // namespace

void drawCellTiles() {
    const GameField& f = gameField();
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        if (!c.present || !c.shown) return;
        draw(c.tileNode);
        if (c.inChain && f.resolutionPhase == ResolutionPhase::Idle) draw(c.chainNode);
    });
}

void drawRestingElement(int column, int row) {
    const FieldElement& e = gameField().element(column, row);
    // Gems and medallion pieces are left out here and get no mark either.
    if (!e.hasElement || e.kind == KindGem || e.kind == KindMedallionPiece) return;
    draw(e.node);
    if (e.heraclesMark && gameField().heraclesPreviewShown) draw(e.markNode);
}

void drawMovingElement(int column, int row) {
    const FieldElement& e = gameField().element(column, row);
    if (!e.hasElement) return;
    draw(e.node);
    if (e.heraclesMark) draw(e.markNode);
    const FieldCell& c = gameField().cell(column, row);
    // The overlay pass skips the lock of a cell whose element is moving, so it has to be drawn
    // here.
    if (c.lockHits > 0) draw(c.lockNode);
}

void drawMedallionSlots() {
    for (const MedallionSlot& slot : gameField().medallionSlots)
        if (slot.used) draw(slot.node);
}

void drawCellOverlays() {
    const GameField& f = gameField();
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        const FieldElement& e = f.element(column, row);
        if (!c.present || !c.shown) return;
        if (e.hasElement) {
            if (!e.moving) {
                if (e.feather && e.secondNode && e.node) {
                    // The feather is a node of its own and copies the element's position on each
                    // draw, so it follows wherever the element was put.
                    const zest::hgeVector p = e.node->getPosition();
                    place(e.secondNode, p.x, p.y);
                    draw(e.secondNode);
                }
                if (c.lockHits > 0) draw(c.lockNode);
            } else if (e.feather && e.node) {
                zest::FxPtr fx = e.node->getFx();
                if (fx) {
                    // While moving, the position comes from the effect and is cut to whole pixels:
                    // 120.7 becomes 120. Without an effect the feather stays where it was last
                    // placed.
                    place(e.secondNode, static_cast<float>(static_cast<int>(fx->getX())),
                          static_cast<float>(static_cast<int>(fx->getY())));
                }
                draw(e.secondNode);
            }
        } else {
            // With no element to follow, a feather shown for the hero stands at the cell itself.
            // The lock belongs to the cell, so it is drawn on an empty one too.
            if (e.heroDisplay && e.feather) {
                place(e.secondNode, static_cast<float>(c.x), static_cast<float>(c.y));
                draw(e.secondNode);
            }
            if (c.lockHits > 0) draw(c.lockNode);
        }
    });
    // Arrows need a second walk over the cells: drawn in the first, they would be covered by the
    // feathers and locks of cells that come later.
    forEachCellByRows([&](int column, int row) {
        const FieldCell& c = f.cell(column, row);
        const FieldElement& e = f.element(column, row);
        if (c.present && c.shown && e.hasElement && !e.moving && e.arrowShown) draw(e.arrowNode);
    });
}

}  // namespace field
