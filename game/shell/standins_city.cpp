// STAND-INS: see standins_city.h.
#include "shell/standins_city.h"

#include "shell/key_bindings.h"
#include "shell/scene_nodes.h"
#include "shell/standins.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_node.h"

namespace shell {

bool MapMessagesPending = false;
int CastleOrigin = 0;
bool castleReturnToView = false;

namespace {
// Changed through `setPeopleCount` alone: `recomputeEconomy` leaves it as it is.
int g_people = 0;
// Made at the first draw and dropped by `A3_MAP::closeNow`, so the next opening gets a new card.
zest::NodePtr mapCard;
// Until the city scene is built, a plain picture over the whole screen.
zest::NodePtr backdrop;
// Makes the picture at the first draw and keeps it from then on: `M_MAP::close` does not release
// it, so a reopened city draws the same node.
bool renderBackdrop() {
    if (!backdrop) backdrop = createSceneNode("m_map_backdrop");
    zest::drawNode(backdrop);
    return true;
}
void note(const char* name) { standInCalls().push_back(name); }
}  // namespace

void M_MAP::init() { note("M_MAP::init"); }
void M_MAP::open() {
    note("M_MAP::open");
    // Only the last handler, the drawing, is given. The city has no update step here, so clicks on
    // it lead nowhere.
    registerWindowHandlers(WindowId::M_MAP, nullptr, nullptr, renderBackdrop);
    openWindow(WindowId::M_MAP);
}
void M_MAP::close() {
    note("M_MAP::close");
    closeWindow(WindowId::M_MAP);
}
void M_MAP::enableInput() { note("M_MAP::enableInput"); }
void M_MAP::disableInput() { note("M_MAP::disableInput"); }
int M_MAP::peopleCount() { return g_people; }
void M_MAP::setPeopleCount(int count) { g_people = count; }
void M_MAP::recomputeEconomy() { note("M_MAP::recomputeEconomy"); }
int M_BUILD::totalWorkers(int) { return 0; }
void rollMapResult() { note("rollMapResult"); }

void A3_MAP::open() {
    note("A3_MAP::open");
    registerWindowHandlers(WindowId::A3_MAP, update, nullptr, render);
    openWindow(WindowId::A3_MAP);
}
void A3_MAP::closeNow() {
    note("A3_MAP::closeNow");
    closeWindow(WindowId::A3_MAP);
    mapCard.reset();
}
// A click while a curtain is up is ignored. Otherwise it asks for the scene change and leaves the
// window open; closing is a separate call to `closeNow`.
bool A3_MAP::update() {
    if (!isTransitionRunning() && keyClick.isReleased())
        requestTransition(TransitionKind::MapToLevel);
    return true;
}
// The castle's way back opens the window without `open`: the card is made
// when first drawn.
bool A3_MAP::render() {
    // The maker may give an empty pointer. Then nothing is drawn and the next frame tries again.
    if (!mapCard) mapCard = createSceneNode("a3_map_card");
    if (mapCard) zest::drawNode(mapCard);
    return true;
}
void A3_MAP::postLevelMessages() { note("A3_MAP::postLevelMessages"); }
void A3_MAP::showPanels() { note("A3_MAP::showPanels"); }
void A3_MAP::placeProgressMarkers() { note("A3_MAP::placeProgressMarkers"); }
void A3_MAP::refreshCoverTexts() { note("A3_MAP::refreshCoverTexts"); }

// The origin passed in is dropped: `CastleOrigin` keeps whatever was last assigned to it. No
// handlers are registered here either, unlike for the city and its map.
void A26_CASTLE::open(int) {
    note("A26_CASTLE::open");
    openWindow(WindowId::A26_CASTLE);
}
void A26_CASTLE::closeNow() {
    note("A26_CASTLE::closeNow");
    closeWindow(WindowId::A26_CASTLE);
}

void A31_VIEW::open(int) {
    note("A31_VIEW::open");
    openWindow(WindowId::A31_VIEW);
}
// Closes the window itself, so it is the counterpart of `open` and not just a notice that the
// window has gone.
void A31_VIEW::onClosed() {
    note("A31_VIEW::onClosed");
    closeWindow(WindowId::A31_VIEW);
}

void A33_MAP_RESULT::open() {
    note("A33_MAP_RESULT::open");
    openWindow(WindowId::A33_MAP_RESULT);
}
// No window opens, so a caller that waited for one to close would wait forever.
void A39_NEW_MAN::open() { note("A39_NEW_MAN::open"); }
void A45_NEW_STATUS::open() {
    note("A45_NEW_STATUS::open");
    openWindow(WindowId::A45_NEW_STATUS);
}

}  // namespace shell
