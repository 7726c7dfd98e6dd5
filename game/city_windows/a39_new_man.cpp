/*
 * Brings the city up to date after a level and runs the window that tells the player how many
 * people the level brought. Control enters through open(), which either opens the dialog and
 * switches the city's input off, or runs refreshCityEconomy() at once when the window is not due.
 * While the dialog stands, its input step waits for a click release and starts the close, and its
 * closed step then runs the same refresh. Both ways thus end in refreshCityEconomy(), which also
 * gives the city its input back.
 */
#include "city_windows/a39_new_man.h"

#include <boost/format.hpp>
#include <string>

#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city/houses.h"
#include "city/opinions.h"
#include "city_windows/a3_map.h"
#include "level/level_context.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"

namespace city_windows {

namespace {

using zest::Lua::StackValue;

int mapInt(const StackValue& v) { return v.toInt(); }

}  // namespace

void refreshCityEconomy() {
    // The recompute comes before the rest, so the log line at the end reports the new production
    // and balances rather than those from before the level.
    city::M_MAP::recomputeEconomy();
    const int people = city::M_MAP::peopleCount();
    for (int i = 0; i < people; ++i) city::M_MAN::updateOpinion(i);
    city::M_HOUSES::refresh(true);
    // One flag picks both keys, so the input wait and the text delays come from the same pair.
    // With levelMen = 4 the "plus" keys are read, with 0 the "null" ones.
    const bool newMen = level::levelContext().levelMen > 0;
    const char* timeKey = newMen ? "info_ctext_man_plus_time" : "info_ctext_man_null_time";
    const char* inputKey =
        newMen ? "info_ctext_man_plus_input_time" : "info_ctext_man_null_input_time";
    A3_MAP::state().postLevelTimer.start(mapInt(shell::configValue("a3_map", inputKey)));
    const StackValue times = shell::configValue("a3_map", timeKey);
    int d[5];
    // List entries count from 1, hence i + 1. Entry 1 is the start delay, then come people, food,
    // defence and culture, in the order setInfoTextTiming() takes them.
    for (int i = 0; i < 5; ++i) d[i] = mapInt(shell::field(times, i + 1));
    A3_MAP::setInfoTextTiming(d[0], d[1], d[2], d[3], d[4]);
    A3_MAP::refreshCoverTexts();
    A3_MAP::refreshButtonLights();
    city::M_MAP::enableInput();

    const city::CityEconomy& e = city::cityEconomy();
    const shell::PlayerProfile& p = shell::playerProfile();
    shell::writeGameplayLog(
        (boost::format("========== A3 MAP. man = %1%, food = (%2%-%3%=%4%), defence = "
                       "(%5%-%6%=%7%), culture = (%8%-%9%=%10%) ==========") %
         e.population % e.foodProduction % p.food_dec % e.foodBalance % e.defenceProduction %
         p.defence_dec % e.defenceBalance % e.cultureProduction % p.culture_dec % e.cultureBalance)
            .str());
    shell::writeGameplayLog(std::string(69, '=') + "\n");
}

namespace A39_NEW_MAN {

namespace {

using W = shell::WindowId;

void input();
void closed();
shell::Dialog newManDialog() {
    shell::Dialog d(W::A39_NEW_MAN);
    d.covers = W::A3_MAP;
    d.steps.input = input;
    d.steps.closed = closed;
    return d;
}
struct WindowState {
    shell::Dialog dialog = newManDialog();
    NewManWindow window;
};
shell::ModuleState<WindowState> g_state;

void createNodes() {
    shell::Dialog& d = g_state->dialog;
    NewManWindow& w = g_state->window;
    shell::createDialogNodes(d, "a39_win");
    std::vector<zest::NodePtr> children = {shell::createSceneNode("a39_newman_icon"),
                                           shell::createSceneNode("a39_res_icon_man_med2")};
    for (int i = 0; i < 3; ++i) children.push_back(shell::createSceneNode("empty"));
    for (const char* name : {"nt_a39_text_man", "nt_a39_text_resources", "nt_a39_text_continue"})
        children.push_back(shell::getTextNode(name));
    w.number = shell::getTextNode("nt_a39_num_man");
    w.number->setText(shell::formatText(shell::displayText("a39_newman", "num_man"),
                                        level::levelContext().levelMen));
    children.push_back(w.number);
    for (int i = 0; i < 3; ++i) children.push_back(shell::getTextNode("notext"));
    // A node that could not be made is skipped, and the window opens with the rest.
    for (const zest::NodePtr& c : children)
        if (c) d.window->addChild(c, false);
    w.ok = shell::getButton("a39_ok");
    if (w.ok) {
        w.ok->setClickCallback([](zest::Gui::Button*) { onOk(); });
        d.window->addChild(w.ok, false);
        w.ok->setVisible(false);
    }
}

// Any click closes the window; the hidden button takes none.
void input() {
    if (shell::keyClick.isReleased()) beginClose();
}

void closed() { refreshCityEconomy(); }

}  // namespace

bool shows() {
    const shell::PlayerProfile& p = shell::playerProfile();
    // With 3 people, chapter 0 and level_common 2 the window shows; at level_common 3 it needs the
    // debug switch. With no people it stays away even with the switch on.
    return level::levelContext().levelMen > 0 &&
           (shell::debugFlags().is_newman_window || (p.chapter <= 0 && p.level_common <= 2));
}

bool open() {
    if (!shows()) {
        refreshCityEconomy();
        return true;
    }
    shell::openDialog(g_state->dialog, createNodes);
    // Undone by the refresh that runs when the dialog has closed.
    city::M_MAP::disableInput();
    return true;
}

void onOk() { beginClose(); }
void beginClose() { shell::beginClose(g_state->dialog); }
shell::Dialog& dialog() { return g_state->dialog; }
const NewManWindow& window() { return g_state->window; }

}  // namespace A39_NEW_MAN
}  // namespace city_windows
