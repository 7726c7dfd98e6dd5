/*
 * Offers two parts for the next castle upgrade and hands the chosen one to the castle. open checks
 * the offer before the dialog is built, and createNodes takes the icons from the stored names.
 * Clicks and hovers change only selectedSlot and the marks on screen; the profile is untouched
 * until the dialog has gone and closed runs. closed stores the name, raises the upgrade count and
 * calls castleBuildStep, in that order, because the castle finds the new part from the raised
 * count.
 */
#include "city_windows/a27_castle_upgrade.h"

#include <algorithm>
#include <boost/format.hpp>

#include "city_windows/a26_castle.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_log.h"
#include "z_node.h"
#include "z_texture.h"

namespace city_windows {
namespace A27_CASTLE_UPGRADE {

namespace {

const int kGroup = 27;
const int kPeopleGroup = 34;
const char* const kDecoration[] = {"a34_happy_people_1", "a26_warp",    "a26_cloudy",
                                   "a26_cloudy2",        "a26_cloudy3", "a26_cloudy4"};

void input();
void drawGreeks();
void closed();
shell::Dialog choiceDialog() {
    shell::Dialog d(shell::WindowId::A27_CASTLE_UPGRADE);
    d.covers = shell::WindowId::A26_CASTLE;
    d.steps.escape = shell::ignoreEscape;
    d.steps.input = input;
    d.steps.render = drawGreeks;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = choiceDialog();
    UpgradeChoice choice;
};
shell::ModuleState<WindowState> g_state;

// The two parts `m_castle.upgrades["upgrade_<castle_upgrade + 1>"]` offers;
// false (logged) unless both name a part table, with a name the profile
// keeps whole.
bool readOffer(std::array<std::string, 2>& parts) {
    // With castle_upgrade at 2 the key is "upgrade_3": the offers count from 1, while castle_name
    // counts from 0.
    const std::string key =
        (boost::format("upgrade_%1%") % (shell::playerProfile().castle_upgrade + 1)).str();
    const zest::Lua::StackValue offer =
        shell::field(shell::field(shell::configTable("m_castle"), "upgrades"), key.c_str());
    for (int k = 0; k < 2; ++k) {
        parts[k] = shell::field(offer, k + 1).toString();
        if (parts[k].empty() ||
            parts[k].size() > static_cast<std::size_t>(shell::kMaxContentName) ||
            !castlePartTable(parts[k]).isTable()) {
            ZLOGF(zest::kLogError,
                  boost::format("castle: [m_castle.upgrades.%1%] does not offer two known parts; "
                                "no choice is shown") %
                      key);
            return false;
        }
    }
    return true;
}

void placeAt(const zest::NodePtr& node, const zest::NodePtr& at) {
    const zest::hgeVector p = at->getPosition();
    node->setPosition(p.x, p.y, true);
}

void showSelection(int slot) {
    UpgradeChoice& c = g_state->choice;
    // The other slot is found as 1 - slot, so slot must be 0 or 1. Both slots are set on each
    // call, which leaves exactly one marked.
    c.selectedSlot = slot;
    c.selects[slot]->setVisible(true);
    c.selects[slot]->setFx("a27_select");
    c.lights[slot]->setVisible(true);
    c.lights[slot]->setFx("a27_select_light");
    c.selects[1 - slot]->setVisible(false);
    c.lights[1 - slot]->setVisible(false);
    c.cursor->setVisible(false);
}

void hover(int slot) {
    UpgradeChoice& c = g_state->choice;
    // The cursor moves to either slot but is shown only over the one not selected; onLeave hides
    // it again.
    if (c.selectButtons[slot]) placeAt(c.cursor, c.selectButtons[slot]);
    if (c.selectedSlot != slot) c.cursor->setVisible(true);
}

void bindButtons() {
    UpgradeChoice& c = g_state->choice;
    c.ok = shell::getButton("a27_ok");
    c.selectButtons[0] = shell::getButton("a27_select_1");
    c.selectButtons[1] = shell::getButton("a27_select_2");
    if (c.ok) c.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
    const struct {
        void (*select)();
        void (*hover)();
    } calls[] = {{onSelectFirst, onHoverFirst}, {onSelectSecond, onHoverSecond}};
    for (int k = 0; k < 2; ++k) {
        const zest::Gui::ButtonPtr& b = c.selectButtons[k];
        if (!b) continue;
        // Copied out so that the callbacks hold the function pointers themselves; the calls table
        // is gone once this method returns.
        const auto select = calls[k].select;
        const auto hovered = calls[k].hover;
        b->setClickCallback([select](zest::Gui::Button*) { select(); });
        b->setCoverCallback([hovered](zest::Gui::Element*) { hovered(); });
        b->setUncoverCallback([](zest::Gui::Element*) { onLeave(); });
    }
    if (c.ok) g_state->dialog.window->addChild(c.ok, false);
}

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    UpgradeChoice& c = g_state->choice;
    shell::createDialogNodes(d, "a27_win");
    bindButtons();
    for (int k = 0; k < 2; ++k) {
        c.slots[k] = shell::createSceneNode("a27_slot");
        c.selects[k] = shell::createSceneNode("a27_select");
        c.lights[k] = shell::createSceneNode("a27_select_light");
        if (c.selectButtons[k])
            for (const zest::NodePtr& n : {c.slots[k], c.selects[k], c.lights[k]})
                placeAt(n, c.selectButtons[k]);
    }
    c.decoration[0] = shell::createSceneNode(kDecoration[0]);
    c.cursor = shell::createSceneNode("a27_cursor");
    // Comes after the marks and the cursor are created, since it uses them all. Slot 0 agrees with
    // the selectedSlot set in open.
    showSelection(0);
    for (int k = 0; k < 2; ++k) {
        c.icons[k] = shell::createSceneNode(
            shell::field(castlePartTable(c.offeredParts[k]), "node_icon").toString());
        if (c.selectButtons[k]) placeAt(c.icons[k], c.selectButtons[k]);
    }
    for (int i = 1; i < 6; ++i) c.decoration[i] = shell::createSceneNode(kDecoration[i]);
    c.greeks[0] = shell::createSceneNode("a26_A_greeks_left");
    c.greeks[1] = shell::createSceneNode("a26_A_greeks_right");
    c.greeks[2] = shell::createSceneNode("empty");
    c.greeks[3] = shell::createSceneNode("empty");
    for (int i = 0; i < 4; ++i) {
        // The holders stay while the figures under them are replaced, so the closing effect that
        // onOk puts on a holder reaches whichever figure it has at that time.
        c.greekHolders[i] = shell::createSceneNode("empty");
        c.greekHolders[i]->addChild(c.greeks[i], false);
    }
    c.startTimer.start(shell::configValue("a26_castle", "a27_greeks_start_pause").toInt());
    c.repeatTimer.clear();
    c.nextPair = 1;
    c.repeatPause = shell::configValue("a26_castle", "a27_greeks_repeat_pause").toInt();
    // Drawn in this order over the window, after the ok button.
    const zest::NodePtr order[] = {
        c.decoration[2],    c.decoration[3],    c.decoration[4], c.decoration[5], c.decoration[1],
        c.selectButtons[0], c.selectButtons[1], c.slots[0],      c.slots[1],      c.lights[0],
        c.lights[1],        c.cursor,           c.icons[0],      c.icons[1],      c.selects[0],
        c.selects[1],       c.decoration[0]};
    for (const zest::NodePtr& n : order)
        if (n) d.window->addChild(n, false);
}

void input() {
    UpgradeChoice& c = g_state->choice;
    // Asked again before each button: a click on ok begins the close, and the slot buttons after
    // it should not then change the choice.
    for (const zest::Gui::ButtonPtr& b : {c.ok, c.selectButtons[0], c.selectButtons[1]})
        if (b && shell::takesInput(g_state->dialog)) b->processInput();
}

// A fresh pair of figures in the next pair's holders.
void renewGreeks() {
    UpgradeChoice& c = g_state->choice;
    // Pair 1 gives indices 2 and 3, pair 0 gives 0 and 1, and the flip below makes them take
    // turns. Pair 1 comes first because it starts out empty, while pair 0 has figures from the
    // beginning.
    const int first = c.nextPair * 2;
    c.greeks[first] = shell::createSceneNode("a26_A_greeks_left");
    c.greeks[first + 1] = shell::createSceneNode("a26_A_greeks_right");
    for (int i = first; i < first + 2; ++i) {
        c.greekHolders[i]->removeChildren(false);
        c.greekHolders[i]->addChild(c.greeks[i], false);
    }
    c.nextPair = 1 - c.nextPair;
}

// The figures, once their start pause is over; they stand beside the window.
void drawGreeks() {
    UpgradeChoice& c = g_state->choice;
    // The repeat timer starts only when the start pause is over: with pauses of 1000 and 4000 the
    // first renewal comes at about 5000.
    if (c.startTimer.running && c.startTimer.update()) c.repeatTimer.start(c.repeatPause);
    if (c.repeatTimer.running && c.repeatTimer.update()) {
        c.repeatTimer.start(c.repeatPause);
        renewGreeks();
    }
    if (c.startTimer.isDone())
        for (const zest::NodePtr& h : c.greekHolders) zest::drawNode(h);
}

void closed() {
    zest::freeTextureGroup(kGroup);
    // The window also shows an a34 picture, so that group goes too. Group 26 is left for the
    // castle's closeNow, as the castle is still on screen.
    zest::freeTextureGroup(kPeopleGroup);
    UpgradeChoice& c = g_state->choice;
    shell::PlayerProfile& p = shell::playerProfile();
    // The name is stored at the old count before the count goes up: from 2, it goes into
    // castle_name[2], the count becomes 3, and castleBuildStep builds level 3 - 1 = 2.
    if (p.castle_upgrade >= 0 && p.castle_upgrade < shell::kCastleNames)
        p.castle_name[p.castle_upgrade] = c.offeredParts[c.selectedSlot];
    // The profile names one part per upgrade, and holds kCastleNames of them.
    p.castle_upgrade = std::min(
        {p.castle_upgrade + 1, shell::gameConfig().castleMaxUpgrades, shell::kCastleNames});
    castleBuildStep();
}

}  // namespace

bool open() {
    WindowState& s = *g_state;
    // Read into a local first, so a refused offer leaves the previous choice as it was. The names
    // are stored only after the reset, which would otherwise wipe them before createNodes needs
    // them.
    std::array<std::string, 2> parts;
    if (!readOffer(parts)) return false;
    shell::assignFresh(s.choice);
    s.choice.offeredParts = parts;
    s.choice.selectedSlot = 0;
    return shell::openDialog(s.dialog, createNodes);
}

void onOk() {
    shell::Dialog& d = g_state->dialog;
    // A second click during the close is ignored, so the close is begun only once. Nothing is
    // stored here; closed does that when the dialog has gone.
    if (d.closing) return;
    shell::beginClose(d);
    for (const zest::NodePtr& h : g_state->choice.greekHolders)
        if (h) h->setFx("a27_greeks_dis");
}
void onSelectFirst() { showSelection(0); }
void onSelectSecond() { showSelection(1); }
void onHoverFirst() { hover(0); }
void onHoverSecond() { hover(1); }
void onLeave() { g_state->choice.cursor->setVisible(false); }
shell::Dialog& dialog() { return g_state->dialog; }
const UpgradeChoice& choice() { return g_state->choice; }

}  // namespace A27_CASTLE_UPGRADE
}  // namespace city_windows
