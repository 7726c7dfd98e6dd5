/*
 * Keeps three pictures of one figure in the exit question and shows one at a time, following the
 * button being pointed at.
 */
#include "frontend/exit_figures.h"

#include "shell/scene_nodes.h"

namespace frontend {

namespace {
// Indexed by Figure, so the order here must match kNormal, kYes, kNo.
const char* const kFigureNames[] = {"a10_zeus_normal", "a10_zeus_yes", "a10_zeus_no"};
}  // namespace

void ExitFigures::create(const zest::NodePtr& window) {
    for (int i = 0; i < 3; ++i) {
        figures_[i] = shell::createSceneNode(kFigureNames[i]);
        window->addChild(figures_[i], false);
    }
    show(kNormal);
}

// The button callbacks hold `this`, so the object must outlive the menu.
void ExitFigures::bindMenu(shell::Dialog& w, std::function<void()> onYes,
                           std::function<void()> onNo) {
    w.menu = shell::createDialogMenu("a10_exit");
    if (!w.menu) return;
    shell::bindMenuButton(
        w, "a10_yes", std::move(onYes), [this] { show(kYes); }, [this] { leave(kYes); });
    shell::bindMenuButton(
        w, "a10_no", std::move(onNo), [this] { show(kNo); }, [this] { leave(kNo); });
    w.window->addChild(w.menu, false);
}

void ExitFigures::show(Figure shown) {
    for (int i = 0; i < 3; ++i)
        if (figures_[i]) figures_[i]->setVisible(i == shown);
}

// Acts only while the left button's own figure is showing: if No has already put up its figure
// when Yes reports the leave, No's stays.
void ExitFigures::leave(Figure left) {
    if (figures_[left] && figures_[left]->isVisible()) show(kNormal);
}

zest::NodePtr ExitFigures::figure(const std::string& name) const {
    for (int i = 0; i < 3; ++i)
        if (name == kFigureNames[i]) return figures_[i];
    return zest::NodePtr();
}

}  // namespace frontend
