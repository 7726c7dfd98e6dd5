/*
 * Starts the two animations on the shared field record and leaves their progress to the effects
 * set on the nodes. A fall copies the node of the row the element left, while a feather draws its
 * chip at random and flags it, which keeps that chip out of later draws.
 */
#include "field/falling_elements.h"

#include "field/element_nodes.h"
#include "field/field_model.h"
#include "shell/scene_nodes.h"

namespace field {

void dropElementOnField(int column, int fromRow, int toRow) {
    GameField& f = gameField();
    FieldElement& lower = f.element(column, toRow);
    const FieldElement& upper = f.element(column, fromRow);
    const FieldCell& c = f.cell(column, toRow);
    // Set before the node check, so the bounce is due even when there is no node to fly.
    lower.bouncePending = true;
    if (!upper.node) return;
    lower.node = upper.node->copy(true);
    lower.node->setFx("padenie_el_na_pole");
    const zest::FxPtr fx = lower.node->getFx();
    // The flight starts at lower.x and lower.y, so these must already hold the falling element's
    // position.
    if (fx)
        fx->restart(static_cast<float>(lower.x), static_cast<float>(lower.y),
                    static_cast<float>(c.x), static_cast<float>(c.y), zest::Fx::kRestartReload);
}

void showFeather() {
    GameField& f = gameField();
    const int i = randomCellWhere([](const FieldCell& c, const FieldElement& e) {
        return c.present && c.occupied && isChipKind(e.kind) && !e.moving && !e.feather &&
               !e.blackShell && c.lockHits == 0;
    });
    if (i < 0) return;
    const FieldCell& c = f.cells[i];
    FieldElement& e = f.elements[i];
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    e.feather = true;
    e.secondNode = shell::createSceneNode("pero");
    e.secondNode->setFx("pero_poyavlenie");
    e.secondNode->setPosition(x, y, true);
    f.generalEffects.playAt("pero_poyavlenie_rom", "pero_poyavlenie_rom", x, y);
}

}  // namespace field
