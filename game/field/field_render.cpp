/*
 * Paints one frame of the field from back to front. Each call in renderField() draws over the ones
 * before it, so the order of the calls is the stacking order and moving one changes what covers
 * what. The elements go between the wave and blink effects, with the cell overlays and the
 * remaining effect pools above them.
 */
#include "field/field_render.h"

#include "field/cell_draw_passes.h"
#include "field/field_model.h"

namespace field {

namespace {

bool qualifies(const GameField& f, int i) {
    return f.cells[i].present && f.cells[i].shown && f.elements[i].hasElement;
}

bool isGemLike(int kind) { return kind == KindGem || kind == KindMedallionPiece; }

void drawIf(const NodePtr& node) {
    if (node) zest::drawNode(node);
}

void renderElementPasses() {
    const GameField& f = gameField();
    // Standing elements, monoliths on empty cells and border pieces.
    forEachCellByRows([&](int column, int row) {
        const int i = cellIndex(column, row);
        const FieldCell& c = f.cells[i];
        const FieldElement& e = f.elements[i];
        if (qualifies(f, i) && !e.moving) drawRestingElement(column, row);
        if (!c.present || !c.shown) return;
        if (!e.hasElement && c.monolithGrade >= 0) drawIf(c.monolithNode);
        // Borders do not depend on an element, so an empty cell that is shown still draws its own.
        for (int k = 0; k < kHexDirections; ++k)
            if (e.borderPresent[k]) drawIf(e.borderNodes[k]);
    });
    // Gems and medallion pieces lie above the other elements of their group,
    // moving elements above standing ones.
    forEachCellByIndex([&](int i) {
        // The count is split row by row, while the cell arrays are stored column by column, so
        // cellIndex() must turn it back into a storage index.
        const int column = i % kColumns, row = i / kColumns;
        const int c = cellIndex(column, row);
        if (qualifies(f, c) && !f.elements[c].moving && isGemLike(f.elements[c].kind))
            drawIf(f.elements[c].node);
    });
    // Pass 0 takes the moving elements that are not gem-like and pass 1 the gem-like ones, so a
    // falling gem covers other falling elements whatever cells they belong to.
    for (int pass = 0; pass < 2; ++pass) {
        forEachCellByIndex([&](int i) {
            const int column = i % kColumns, row = i / kColumns;
            const int c = cellIndex(column, row);
            const FieldElement& e = f.elements[c];
            if (qualifies(f, c) && e.moving && isGemLike(e.kind) == (pass == 1))
                drawMovingElement(column, row);
        });
    }
}

}  // namespace

void renderField() {
    GameField& f = gameField();
    drawCellTiles();
    f.triggerEffects.render();
    f.fieldWaveEffects.render();
    renderElementPasses();
    f.blinkEffects.render();
    drawCellOverlays();
    f.borderEffects.render();
    f.medallionDropEffects.render();
    drawMedallionSlots();
    f.generalEffects.render();
    f.flightEffects.render();
    f.heroFireEffects.render();
}

}  // namespace field
