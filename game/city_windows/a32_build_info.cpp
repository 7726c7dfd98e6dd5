/*
 * Opens one dialog about a single building, fills it with nodes and undoes its effects on the
 * screens below when it closes. `open` stores the building and its name first, because
 * `createNodes` builds the picture, the texts and the yields from them. The dialog and the node
 * handles share one module state. After that the dialog drives the window through its `input`,
 * `release` and `closed` steps, and the ok button only starts the close.
 */
#include "city_windows/a32_build_info.h"

#include <boost/format.hpp>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/city_scene.h"
#include "city_windows/a31_view.h"
#include "city_windows/a3_map.h"
#include "city_windows/city_window_hooks.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_sound.h"
#include "z_texture.h"

namespace city_windows {
namespace A32_BUILD_INFO {

namespace {

const int kGroup = 32;
const char* const kTable = "a32_buildinfo";
using W = shell::WindowId;

// Declared ahead because `infoDialog` stores them as the dialog's steps and the module state below
// needs `infoDialog`.
void input();
void release();
void closed();
shell::Dialog infoDialog() {
    shell::Dialog d(W::A32_BUILD_INFO);
    d.openSound = "build_info_app";
    d.closeSound = "build_info_dis";
    d.steps.input = input;
    d.steps.release = release;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    // Built once with its sounds and steps, while `info` is replaced at each `open`.
    shell::Dialog dialog = infoDialog();
    BuildInfo info;
};
shell::ModuleState<WindowState> g_state;

// The node at the position `key` of the window's table.
void place(const zest::NodePtr& n, const std::string& key) {
    const zest::PointF p = shell::pointOf(shell::configValue(kTable, key.c_str()));
    n->setPosition(p.x, p.y);
}

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    BuildInfo& b = g_state->info;
    shell::createDialogNodes(d, "a32_win");
    b.ok = shell::getButton("a32_ok");
    if (b.ok) {
        b.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
        d.window->addChild(b.ok, false);
    }
    b.picture = shell::createSceneNode("a32_icon_" + b.name);
    place(b.picture, "icon_pos");
    // The card's picture, made for the buy popup, is shown larger here to
    // fill the window's frame.
    const float scale = static_cast<float>(shell::configValue(kTable, "icon_scale").toNumber());
    // The factor multiplies the scale the node already has, so 1.5 on a node at 0.8 gives 1.2.
    // Zero or less leaves the picture at its own size.
    if (scale > 0) {
        zest::NodeData data = b.picture->getLocal();
        data.hscale *= scale;
        data.vscale *= scale;
        b.picture->setNodeData(data);
    }
    d.window->addChild(b.picture, false);
    b.title = shell::getTextNode("nt_a32_title");
    b.title->setText(shell::displayText("builds", b.name));
    d.window->addChild(b.title, false);
    b.description = shell::getTextNode("nt_a32_desc");
    b.description->setText(shell::displayText("builds_desc", b.name));
    d.window->addChild(b.description, false);

    // Each resource yielded: its back with the total under it, then its big
    // icon over the back.
    int count = 0;
    const std::array<Yield, 3> yields = yieldsOf(b.building, count);
    const std::string totalText = shell::displayText(kTable, "res_total");
    for (int i = 0; i < 3; ++i) {
        if (i < count) {
            // The position depends on how many icons are shown as well as on the slot. With two
            // yields the keys are "res_icon_pos_2_1" and "res_icon_pos_2_2", so each count has its
            // own layout in the table.
            const std::string at = (boost::format("res_icon_pos_%1%_%2%") % count % (i + 1)).str();
            b.backs[i] = shell::createSceneNode("a32_icon_back");
            place(b.backs[i], at);
            b.totals[i] = shell::getTextNode("nt_a32_res");
            // Without a "res_total" text the bare number is shown.
            b.totals[i]->setText(totalText.empty() ? std::to_string(yields[i].total)
                                                   : shell::formatText(totalText, yields[i].total));
            b.backs[i]->addChild(b.totals[i], false);
            d.window->addChild(b.backs[i], false);
            b.resources[i] = shell::createSceneNode(yields[i].icon);
            place(b.resources[i], at);
        } else {
            b.resources[i] = shell::createSceneNode("noimage");
        }
        d.window->addChild(b.resources[i], false);
    }
}

void input() {
    if (g_state->info.ok) g_state->info.ok->processInput();
}

// The screen below gets its panels back, the city its input: at the end of
// the close and in a close at once.
void release() {
    // Undoes `coverScreensBelow` and `disableInput` from `open`; a call added there needs its
    // counterpart here.
    A31_VIEW::uncoverScreensBelow();
    city::M_MAP::enableInput();
}

void closed() { zest::freeTextureGroup(kGroup); }

}  // namespace

std::array<Yield, 3> yieldsOf(int building, int& count) {
    std::array<Yield, 3> yields{};
    count = 0;
    // An index outside the catalogue yields nothing: `count` is 0 and the entries keep a null
    // icon, so callers may read only the first `count` entries.
    if (building < 0 || building >= city::kBuildingCount) return yields;
    const city::BuildingSlot& s = city::buildingSlot(building);
    const Yield all[] = {{"res_icon_food_big", s.totalFood()},
                         {"res_icon_defence_big", s.totalDefence()},
                         {"res_icon_culture_big", s.totalJoy()}};
    // Packs the yields to the front without gaps. Totals of food 0, defence 5 and culture 2 give
    // defence, then culture, with `count` 2.
    for (const Yield& y : all)
        if (y.total >= 1) yields[count++] = y;
    return yields;
}

bool open(int building) {
    shell::Dialog& d = g_state->dialog;
    BuildInfo& b = g_state->info;
    // Drops the node handles of the previous opening, so it must come before the fields set below.
    b = BuildInfo();
    b.building = building;
    b.name = city::buildingNameFromIndex(building);
    shell::openDialog(d);
    createNodes();
    shell::markOpened(d);
    A31_VIEW::coverScreensBelow();
    city::M_MAP::disableInput();
    zest::playSound((boost::format("a_build_%1%") % b.name).str(), zest::kDefaultFade);
    return true;
}

void onOk() { beginClose(); }
void beginClose() { shell::beginClose(g_state->dialog); }

shell::Dialog& dialog() { return g_state->dialog; }
const BuildInfo& info() { return g_state->info; }

}  // namespace A32_BUILD_INFO
}  // namespace city_windows
