/*
 * Builds and closes a scroll-shaped window: the dialog record is set up first, then its nodes and
 * logo are created, and closing starts the effects of window and logo together.
 */
#include "frontend/scroll_window.h"

#include "shell/scene_nodes.h"

namespace frontend {

shell::Dialog scrollDialog(shell::WindowId id) {
    shell::Dialog d(id);
    d.appear = shell::DialogAppear::TwoStep;
    d.closeFx = "win_dis_startlevel";
    return d;
}

void createScrollNodes(shell::Dialog& d, const char* windowNode) {
    shell::createDialogNodes(d, windowNode);
    if (d.window) d.window->setFx("win_app_scrool");
}

zest::NodePtr addScrollLogo(const shell::Dialog& d, const char* logoNode) {
    zest::NodePtr logo = shell::createSceneNode(logoNode);
    if (!logo) return logo;
    logo->setFx("a35_logo_app");
    if (d.window) d.window->addChild(logo, false);
    return logo;
}

void scrollButtonInput(const ScrollParts& parts) {
    if (parts.ok) parts.ok->processInput();
}

void beginScrollClose(shell::Dialog& d, const ScrollParts& parts) {
    // Once the dialog is closing a further call changes nothing, so the logo's leaving effect is
    // not started again.
    if (d.closing) return;
    shell::beginClose(d);
    if (parts.logo) parts.logo->setFx("a35_logo_dis");
}

}  // namespace frontend
