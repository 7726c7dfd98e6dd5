// The city's screens checked as a player sees them: the running game,
// headless, opens the city map of a full city (every building offered, the
// widest purse, all houses up) and puts up each of its windows with the
// longest texts and fullest data it can show: the panels and their hover
// popups, the shop with the buy popup of every building, every building
// standing with its hover text and its info window, the houses' and the
// castle's hover texts, the view, the map help's pages, the messages, the
// festival, the new people, the new town status of every status, the
// profits, the person card of every person, the castle from its
// foundations through the choice of every upgrade to the whole castle with
// the people window, and the main menu over the city with its hover texts.
// No text may leave its plate or the screen or fade into what lies behind
// it, no picture may lack its texture, no plain quad or line may reach past
// its window's plate, and no hover popup may leave the screen, cover the
// control it explains or lie under what is drawn after it. Every sign of the
// shop stands on the building it upgrades (or over its empty site) and on no
// other, and the shop's signs and popups, the hover texts, the building info
// and the new town status name each building as the content's one table of
// building names does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/format.hpp>
#include <lua.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/castle.h"
#include "city/city_economy.h"
#include "city/city_hooks.h"
#include "city/city_scene.h"
#include "city/houses.h"
#include "city/m_man_info.h"
#include "city/map_messages.h"
#include "city/museum.h"
#include "city/people.h"
#include "city_windows/a26_castle.h"
#include "city_windows/a27_castle_upgrade.h"
#include "city_windows/a31_view.h"
#include "city_windows/a32_build_info.h"
#include "city_windows/a33_map_result.h"
#include "city_windows/a34_people.h"
#include "city_windows/a38_festival.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "city_windows/a40_message.h"
#include "city_windows/a43_map_help.h"
#include "city_windows/a45_new_status.h"
#include "content_tour.h"
#include "frontend/a10_exit.h"
#include "frontend/a11_confirm.h"
#include "frontend/a12_credits.h"
#include "frontend/a15_continue.h"
#include "frontend/a16_player_name.h"
#include "frontend/a17_player_delete.h"
#include "frontend/a18_show_again.h"
#include "frontend/a20_difficulty.h"
#include "frontend/a22_quit_confirm.h"
#include "frontend/a24_statistics.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a37_trophy.h"
#include "frontend/a41_map_dialog.h"
#include "frontend/a46_level_dialog.h"
#include "frontend/a47_final.h"
#include "frontend/a48_save_failed.h"
#include "frontend/a5_options.h"
#include "frontend/a6_high_scores.h"
#include "frontend/a9_player_list.h"
#include "level/level_context.h"
#include "level_windows/a8_tips.h"
#include "shell/content_folder.h"
#include "shell/game_config.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/window_texts.h"
#include "z_draw_bounds.h"
#include "z_lua.h"
#include "z_readers.h"

namespace shell {
namespace {

using content_testing::anchorIn;
using content_testing::areaBox;
using content_testing::captionOf;
using content_testing::liveFront;
using content_testing::luaList;
using content_testing::popupOf;
using content_testing::settledWindow;
using content_testing::Stop;
using testing_support::Box;
using testing_support::CaptionLayer;
using testing_support::CaptionScene;
using testing_support::Popup;
namespace CW = city_windows;
namespace MAP = city_windows::A3_MAP;

bool mapReady() {
    const MAP::MapState& s = MAP::state();
    return settledWindow(WindowId::A3_MAP) && !isCovered(WindowId::A3_MAP) &&
           !s.panelSwitchPending && !s.infoTextTiming.running && !s.postLevelTimer.running &&
           !s.buildInputTimer.running && isNodeFxFinished(s.nodes.info) &&
           isNodeFxFinished(s.nodes.up.node) && !isWindowOpen(WindowId::A45_NEW_STATUS);
}

// The map's panels hold the pointer there.
bool onMapPanels(int x, int y) {
    return pointInArea("a3_map", "all_interface_info", x, y, kNoAreaPosition, kNoAreaPosition);
}

bool shopReady() {
    const MAP::MapState& s = MAP::state();
    return settledWindow(WindowId::A3_MAP) && MAP::panelMode() == MAP::PanelMode::Shop &&
           !s.panelSwitchPending && isNodeFxFinished(s.nodes.shop.node) &&
           isNodeFxFinished(s.nodes.gold.node);
}

// The city as the profile now says, shown on the map at once: the economy,
// the people, the panels and their popups (without the rises a purchase
// or a level plays).
void settleCity() {
    city::M_MAP::recomputeEconomy();
    MAP::initInfoPanel();
    MAP::refreshUpPanel();
    MAP::placeProgressMarkers();
    MAP::refreshCoverTexts();
    MAP::refreshButtonLights();
}

// The dialogs that may stand over the city, each drawn over its captions.
const std::pair<const char*, std::function<const Dialog&()>> kDialogsOverTheCity[] = {
    {"the person card", city::M_MAN_INFO::dialog},
    {"the building info", CW::A32_BUILD_INFO::dialog},
    {"the festival", CW::A38_FESTIVAL::dialog},
    {"the new people", CW::A39_NEW_MAN::dialog},
    {"the message", CW::A40_MESSAGE::dialog},
    {"the map help", CW::A43_MAP_HELP::dialog},
    {"the new town status", CW::A45_NEW_STATUS::dialog},
    {"the options", frontend::A5_OPTIONS::dialog},
    {"the high scores", frontend::A6_HIGH_SCORES::dialog},
    {"the tip", level_windows::A8_TIPS::dialog},
    {"the player list", frontend::A9_PLAYER_LIST::dialog},
    {"the exit question", frontend::A10_EXIT::dialog},
    {"the confirmation", frontend::A11_CONFIRM::dialog},
    {"the credits", frontend::A12_CREDITS::dialog},
    {"the continue question", frontend::A15_CONTINUE::dialog},
    {"the player name", frontend::A16_PLAYER_NAME::dialog},
    {"the player delete", frontend::A17_PLAYER_DELETE::dialog},
    {"the show-again question", frontend::A18_SHOW_AGAIN::dialog},
    {"the difficulty", frontend::A20_DIFFICULTY::dialog},
    {"the quit confirmation", frontend::A22_QUIT_CONFIRM::dialog},
    {"the statistics", frontend::A24_STATISTICS::dialog},
    {"the new trophy", frontend::A37_TROPHY::dialog},
    {"the map dialog", frontend::A41_MAP_DIALOG::dialog},
    {"the level dialog", frontend::A46_LEVEL_DIALOG::dialog},
    {"the final window", frontend::A47_FINAL::dialog},
    {"the failed save", frontend::A48_SAVE_FAILED::dialog},
};

// The city's captions, the panels of the screens on the city under them and
// every window open over them.
CaptionScene cityCaptions() {
    CaptionScene scene;
    const city::SceneState& city = city::M_MAP::state();
    scene.captions.push_back(captionOf("of the city", city.hoverTexts));
    scene.captions.push_back(captionOf("of a house", city::M_HOUSES::houses().houseHoverTexts));
    for (const zest::NodePtr& holder : city.personLabelHolder) {
        Popup p;
        p.name = "of a person";
        p.root = holder.get();
        scene.captions.push_back(p);
    }
    const auto panel = [&scene](const std::string& name, const zest::NodePtr& node) {
        if (node) scene.layers.push_back({name, node.get(), false});
    };
    if (isWindowOpen(WindowId::A2_MAIN_MENU))
        for (int i = 0; i < 5; ++i)
            panel("the main menu's panel " + std::to_string(i), frontend::A2_MAIN_MENU::panel(i));
    if (isWindowOpen(WindowId::A3_MAP)) {
        const MAP::MapNodes& n = MAP::state().nodes;
        for (const auto& named : {std::make_pair("the map's up panel", n.up.node),
                                  std::make_pair("the map's menu panel", n.menu),
                                  std::make_pair("the map's view panel", n.view),
                                  std::make_pair("the map's info panel", n.info),
                                  std::make_pair("the shop's signs", n.buy),
                                  std::make_pair("the shop's gold panel", n.gold.node),
                                  std::make_pair("the shop", n.shop.node)})
            panel(named.first, named.second);
    }
    for (const auto& d : kDialogsOverTheCity) {
        const Dialog& dialog = d.second();
        if (!isWindowOpen(dialog.id)) continue;
        if (dialog.window) scene.layers.push_back({d.first, dialog.window.get(), true});
        if (dialog.shadow)
            scene.layers.push_back({std::string(d.first) + "'s shadow", dialog.shadow.get(), true});
    }
    if (isWindowOpen(WindowId::A31_VIEW) && CW::A31_VIEW::state().panel)
        scene.layers.push_back({"the view's panel", CW::A31_VIEW::state().panel.get(), true});
    return scene;
}

// Where each caption of the city would stand with the pointer anywhere on
// its area, and a person's label with the pointer anywhere on the city: as
// the city places them, measured against the panels of the screens on the
// city as the frame `f` drew them (each panel's whole tree), against the
// names on the standing buildings' pictures and against the screen. `onPanel` says where a screen's
// panel holds the pointer, which then lies on no caption's area. One line for the first such place
// of each caption that stands over a panel, leaves the screen or covers the pointer.
std::vector<std::string> captionPlaceFaults(const testing_support::FrameRecorder& f,
                                            const std::function<bool(int, int)>& onPanel) {
    std::vector<std::pair<std::string, Box>> panels;
    for (const CaptionLayer& layer : cityCaptions().layers) {
        if (layer.overCaptions) continue;
        const Box box = f.boxOfRoots({layer.root});
        if (box.any) panels.push_back({layer.name, box});
    }
    const auto toBox = [](const zest::DrawnBounds& b) {
        Box box;
        if (b.any) {
            box.add(b.x0, b.y0);
            box.add(b.x1, b.y1);
        }
        return box;
    };
    // The names the standing buildings' pictures bear.
    std::vector<std::pair<std::string, Box>> labels;
    for (const city::BuildingSlot& slot : city::buildingSlots())
        if (slot.isBuilt && slot.label.any) labels.push_back({slot.name, toBox(slot.label)});
    const std::vector<zest::DrawnBounds> keepOut = city::M_MAP::captionKeepOut();
    std::vector<std::string> faults;
    // The fault of `what` at the pointer `at`, or nothing.
    // The sweeps ask at tens of thousands of places: the words are made
    // only for a fault.
    const auto faultOf = [&panels, &labels](const std::string& what, int x, int y, const Box& box) {
        const auto where = [&] {
            return (boost::format("%1% with the pointer at (%2%, %3%), at %4%,") % what % x % y %
                    box.str())
                .str();
        };
        if (!box.any) return where() + " is not drawn";
        if (box.x0 < 0 || box.y0 < 0 || box.x1 > 1024 || box.y1 > 768)
            return where() + " leaves the screen";
        Box arrow;  // the pointer's arrow, right of and below its tip
        arrow.add(static_cast<float>(x), static_cast<float>(y));
        arrow.add(static_cast<float>(x + 12), static_cast<float>(y + 16));
        if (arrow.overlaps(box, 0)) return where() + " covers the pointer";
        for (const auto& panel : panels)
            if (panel.second.overlaps(box, 0))
                return where() + " stands over " + panel.first + " " + panel.second.str();
        for (const auto& label : labels)
            if (label.second.overlaps(box, 0))
                return where() + " stands over the name on " + label.first + " " +
                       label.second.str();
        return std::string();
    };
    // Every fifth pixel of the area's box and its last row and column.
    const auto sweep = [](const Box& area, int step, const std::function<bool(int, int)>& at) {
        const auto stops = [step](float lo, float hi) {
            std::vector<int> v;
            for (int i = static_cast<int>(lo); i < static_cast<int>(hi); i += step) v.push_back(i);
            v.push_back(static_cast<int>(hi) - 1);
            return v;
        };
        for (int y : stops(area.y0, area.y1))
            for (int x : stops(area.x0, area.x1))
                if (x >= 0 && y >= 0 && x < 1024 && y < 768 && !at(x, y)) return;
    };
    const city::SceneState& city = city::M_MAP::state();
    const std::vector<const CoverTextManager*> managers{&city.hoverTexts,
                                                        &city::M_HOUSES::houses().houseHoverTexts};
    for (const CoverTextManager* texts : managers) {
        for (int i = 0; i < texts->count(); ++i) {
            const std::string& group = texts->intersectGroup();
            sweep(areaBox(group, texts->intersect(i)), 5, [&](int x, int y) {
                if (onPanel(x, y) || !pointInArea(group, texts->intersect(i), x, y, kNoAreaPosition,
                                                  kNoAreaPosition))
                    return true;
                // An earlier entry whose area holds the point opens instead.
                for (int j = 0; j < i; ++j)
                    if (pointInArea(group, texts->intersect(j), x, y, kNoAreaPosition,
                                    kNoAreaPosition))
                        return true;
                const Box box = toBox(texts->captionBox(
                    i, zest::PointF(static_cast<float>(x), static_cast<float>(y)), keepOut));
                const std::string fault = faultOf("the caption of " + texts->name(i), x, y, box);
                if (fault.empty()) return true;
                faults.push_back(fault);
                return false;
            });
        }
    }
    // A person may stand anywhere on the city.
    Box screen;
    screen.add(0, 0);
    screen.add(1024, 768);
    for (const int side : {0, 1}) {
        sweep(screen, 8, [&](int x, int y) {
            if (onPanel(x, y) || (x < 512) != (side == 1)) return true;
            const zest::NodePtr& holder = city.personLabelHolder[side];
            const zest::PointF at = city::M_MAP::personLabelPlace(
                side, zest::PointF(static_cast<float>(x), static_cast<float>(y)), keepOut);
            holder->setPosition(at.x, at.y, true);
            const std::string fault =
                faultOf("a person's label", x, y, toBox(zest::measureTree(holder)));
            if (fault.empty()) return true;
            faults.push_back(fault);
            return false;
        });
    }
    return faults;
}

// The castle's parts on the map, each named by its part ("castle part
// tower_left", "castle part trees_2 3").
std::vector<std::pair<std::string, zest::NodePtr>> castleParts() {
    std::vector<std::pair<std::string, zest::NodePtr>> parts;
    const city::M_CASTLE::Castle& c = city::M_CASTLE::castle();
    for (int j = 0; j < c.upgrades; ++j) {
        const std::string& name = playerProfile().castle_name[j];
        const auto& list = c.parts[j];
        for (int i = 0; i < list.count; ++i)
            parts.push_back({"castle part " + name +
                                 (list.count > 1 ? " " + std::to_string(i + 1) : std::string()),
                             list.entries[i].node});
    }
    return parts;
}

// The city map's panels and, as one group in front of one another, what
// stands on the map for the player to point at: the buildings, the houses,
// the museum and the castle; none may stand under a panel. (The trees and
// the people pass under the panels.)
std::vector<testing_support::Panel> panelsOverTheCity(const testing_support::FrameRecorder& f) {
    std::vector<testing_support::Panel> out;
    const auto add = [&out](const std::string& name, const Box& box, const std::string& group) {
        if (box.any) out.push_back({name, box, {}, group});
    };
    Box screen;
    screen.add(0, 0);
    screen.add(1024, 768);
    const MAP::MapNodes& n = MAP::state().nodes;
    for (const auto& panel : {std::make_pair("the map's up panel", n.up.node),
                              std::make_pair("the map's menu panel", n.menu),
                              std::make_pair("the map's view panel", n.view),
                              std::make_pair("the map's info panel", n.info)})
        if (panel.second) add(panel.first, f.plateOfTree(panel.second.get(), screen), "");
    // A thing's own picture, without the smoke, lights or flags round it.
    const auto thing = [&add, &f](const std::string& name, const zest::NodePtr& node) {
        if (node) add(name, f.boxOfNode(node.get()), "city");
    };
    for (int id = 0; id < kBuildingCount; ++id) {
        const city::BuildingSlot& slot = city::buildingSlot(id);
        if (!slot.isBuilt) continue;
        for (int i = 0; i < slot.nodes.count; ++i) thing(slot.name, slot.nodes.entries[i].node);
    }
    const city::HouseRecords& houses = city::M_HOUSES::houses();
    for (int i = 0; i < houses.houseCount; ++i)
        if (houses.isShown[i]) thing("house " + std::to_string(i + 1), houses.houseNodes[i]);
    thing("the museum", city::M_MUSEUM::museum().mainNode);
    for (const auto& part : castleParts()) thing(part.first, part.second);
    thing("the castle's hill", city::M_CASTLE::castle().mainNode);
    return out;
}

// The box of what the tree draws where it stands now.
Box treeBox(const zest::NodePtr& node) {
    Box box;
    const zest::DrawnBounds b = zest::measureTree(node);
    if (b.any) {
        box.add(b.x0, b.y0);
        box.add(b.x1, b.y1);
    }
    return box;
}

// The longest of the people's opinions.
std::string longestOpinion() {
    std::string longest;
    const zest::Lua::StackValue table =
        field(zest::Lua::State::instance().global("texts"), "man_prop_texts");
    if (!table.isTable()) return longest;
    for (const std::string& key : table.keys()) {
        const std::string t = zest::luaToString(table[key.c_str()]);
        if (t.size() > longest.size()) longest = t;
    }
    return longest;
}

// The name of each building (by its content name, "mill_1") in the
// content's one table of them; empty when the file cannot be read.
std::map<std::string, std::string> readBuildingNames(const std::string& dataFolder) {
    std::map<std::string, std::string> names;
    lua_State* L = luaL_newstate();
    const std::string file = dataFolder + "/shared/building_names.lua";
    if (luaL_loadfile(L, file.c_str()) == 0 && lua_pcall(L, 0, 1, 0) == 0 && lua_istable(L, -1)) {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TSTRING)
                names[lua_tostring(L, -2)] = lua_tostring(L, -1);
            lua_pop(L, 1);
        }
    }
    lua_close(L);
    return names;
}

// The text `node` drew in the frame; empty when it drew none.
std::string drawnText(const testing_support::FrameRecorder& f, const zest::Node* node) {
    for (const testing_support::DrawnPart& p : f.parts())
        if (p.node == node && p.isText && p.box.any) return p.text;
    return "";
}

// A fault line when the text `where` drew is not `expected`, which is made
// from the building's name.
std::vector<std::string> saysAs(const std::string& where, const std::string& drawn,
                                const std::string& expected) {
    if (drawn == expected) return {};
    return {where + " says \"" + drawn + "\" where the building's name makes \"" + expected + "\""};
}

class CityContentCheckRun : public content_testing::ContentTour {
protected:
    // The one name of every building, as the player must read it everywhere.
    std::map<std::string, std::string> names;

    // Each sign of the shop and what stands on the map: a sign stands on
    // the first level it upgrades, a first level's over its empty site, and
    // none on another building. The first levels' and single buildings'
    // signs carry the building's name.
    std::vector<std::string> signFaults(const testing_support::FrameRecorder& f) const {
        std::vector<testing_support::Sign> signs;
        std::vector<std::string> faults;
        for (const MAP::ShopSlot& slot : MAP::state().shopSlots) {
            if (!slot.shown) continue;
            const bool upgrade = city::buildingLevel(slot.id) == 2;
            signs.push_back({slot.name, slot.signX, slot.signY,
                             f.boxOfNode(slot.affordable ? slot.yesLook.get() : slot.noLook.get()),
                             upgrade ? city::buildingNameFromIndex(slot.id - 1) : std::string()});
            if (!upgrade)
                for (const std::string& line :
                     saysAs("the sign of " + slot.name, drawnText(f, slot.nameText.get()),
                            names.at(slot.name)))
                    faults.push_back(line);
        }
        std::vector<testing_support::Panel> buildings;
        for (int id = 0; id < kBuildingCount; ++id) {
            const city::BuildingSlot& slot = city::buildingSlot(id);
            if (!slot.isBuilt) continue;
            Box box;
            for (int i = 0; i < slot.nodes.count; ++i)
                box.add(f.boxOfNode(slot.nodes.entries[i].node.get()));
            buildings.push_back({slot.name, box, {}, "city"});
        }
        for (const std::string& line : testing_support::findSignsOffTheirPlace(signs, buildings))
            faults.push_back(line);
        return faults;
    }

    // A dialog of the city: opened by `open`, checked once it takes input,
    // closed at once.
    void addDialog(const std::string& name, std::function<void()> open, WindowId id,
                   Dialog& (*dialog)(), int settle = 5) {
        stops.push_back(Stop(
            name, [open](zest::platform::Platform&) { open(); },
            [id, dialog] { return liveFront(id, dialog()); }, settle, nullptr,
            [dialog](zest::platform::Platform&) { closeNow(dialog()); }));
    }

    // Every hover popup of a manager of the map, at its anchor; an item
    // whose area is not on the screen (a castle marker not placed) cannot
    // open.
    void addPopups(const std::string& what, CoverNodeManager& manager) {
        for (int i = 0; i < CoverNodeManager::kItems; ++i) {
            if (!manager.isUsed(i) || !manager.item(i).isEnabled()) continue;
            const CoverNode& item = manager.item(i);
            const int x = item.hasOffset() ? static_cast<int>(item.offset().x) : kNoAreaPosition;
            const int y = item.hasOffset() ? static_cast<int>(item.offset().y) : kNoAreaPosition;
            const zest::PointF at = anchorIn(item.intersectGroup(), item.intersect(), x, y);
            if (at.x < 0 || underEarlierItem(manager, i, at)) continue;
            const std::string name = what + " " + item.key();
            CoverNodeManager* m = &manager;
            stops.push_back(hoverStop(
                name, at,
                [m, i] { return m->item(i).isShown() && isNodeFxFinished(m->item(i).fxNode()); },
                [m, i, name] { return std::vector<Popup>{popupOf(name, m->item(i))}; }));
        }
    }

    // Where the areas of two items overlap the earlier one opens (castle
    // markers at the same place): the later one shows nowhere else.
    static bool underEarlierItem(const CoverNodeManager& manager, int i, zest::PointF at) {
        for (int j = 0; j < i; ++j) {
            if (!manager.isUsed(j) || !manager.item(j).isEnabled()) continue;
            const CoverNode& e = manager.item(j);
            const int x = e.hasOffset() ? static_cast<int>(e.offset().x) : kNoAreaPosition;
            const int y = e.hasOffset() ? static_cast<int>(e.offset().y) : kNoAreaPosition;
            if (pointInArea(e.intersectGroup(), e.intersect(), static_cast<int>(at.x),
                            static_cast<int>(at.y), x, y))
                return true;
        }
        return false;
    }

    // Every caption of a hover-text manager, with the pointer in the middle
    // of its area; `covered` tells when a panel over the city has the pointer
    // there instead.
    void addCaptions(const std::string& what, const CoverTextManager& texts,
                     const std::function<bool()>& covered) {
        for (int i = 0; i < texts.count(); ++i) {
            const zest::PointF at =
                anchorIn(texts.intersectGroup(), texts.intersect(i), kNoAreaPosition,
                         kNoAreaPosition, content_testing::Anchor::Middle);
            if (at.x < 0) continue;
            const std::string name = what + " " + texts.name(i);
            const CoverTextManager* t = &texts;
            const std::string entry = texts.name(i);
            Stop s = hoverStop(
                name, at,
                [t, entry] {
                    return t->isShown() && t->current() >= 0 && t->name(t->current()) == entry &&
                           isNodeFxFinished(t->textNode());
                },
                [t, name] { return std::vector<Popup>{captionOf(name, *t)}; });
            s.absent = covered;
            // A building's hover text opens with its name.
            const auto building = names.find(entry);
            if (building != names.end()) {
                const std::string prefix = building->second + ": ";
                s.more = [t, prefix](const testing_support::FrameRecorder& f) {
                    const std::string drawn = drawnText(f, t->textNode().get());
                    return saysAs("it", drawn.substr(0, prefix.size()), prefix);
                };
            }
            stops.push_back(s);
        }
    }

    void addStart() {
        addRoadToMenu();
        addQuestionsOverCaptions();
        stops.push_back(wayStop(
            "the main menu, to the map", game_run_testing::FrontRoad::menuReady,
            [](zest::platform::Platform&) { requestTransition(TransitionKind::ContinueToMap); }));
    }

    void addMap() {
        stops.push_back(Stop("the city map", nullptr, mapReady, 20, panelsOverTheCity, nullptr));
        // The popups' contents are filled as the map opens; their items are
        // listed once the tour gets there.
        stops.push_back(
            wayStop("the map's hover popups", mapReady, [this](zest::platform::Platform&) {
                insertNext([this] {
                    addPopups("the info panel's popup", MAP::state().infoHovers);
                    addPopups("the up panel's popup", MAP::state().upHovers);
                });
            }));
        addShop("the shop");
    }

    // The shop with the sign of every building on sale, each with its buy
    // popup, and back to the map.
    void addShop(const std::string& shop) {
        Stop signs(
            shop, [](zest::platform::Platform&) { MAP::onBuild(); }, shopReady, 10, nullptr,
            nullptr);
        signs.more = [this](const testing_support::FrameRecorder& f) { return signFaults(f); };
        stops.push_back(signs);
        stops.push_back(wayStop(shop + ", its signs", shopReady, [this](zest::platform::Platform&) {
            insertNext([this] {
                addPopups("the shop's popup", MAP::state().shopHovers);
                for (int id = 0; id < CW::kShopSlots; ++id) {
                    const MAP::ShopSlot& slot = MAP::state().shopSlots[id];
                    if (!slot.shown) continue;
                    const zest::PointF at = anchorIn("a3_map", "buy", static_cast<int>(slot.signX),
                                                     static_cast<int>(slot.signY));
                    const std::string name = "the buy popup of " + slot.name;
                    const zest::PointF sign(slot.signX, slot.signY);
                    Stop s = hoverStop(
                        name, at,
                        [id] {
                            const MAP::BuyPopup& b = MAP::state().buyPopup;
                            return b.visible && b.current == id;
                        },
                        [name, sign] {
                            Popup p;
                            p.name = name;
                            p.root = MAP::state().nodes.buildingPopup.get();
                            p.control = areaBox("a3_map", "buy", static_cast<int>(sign.x),
                                                static_cast<int>(sign.y));
                            return std::vector<Popup>{p};
                        });
                    const std::string building = names.at(slot.name);
                    // Its title names the building, and every part of the
                    // price is shown: the gold, and the phoenixes of one that
                    // costs them too.
                    s.more = [id, building](const testing_support::FrameRecorder& f) {
                        const MAP::BuyPopup& b = MAP::state().buyPopup;
                        std::vector<std::string> faults =
                            saysAs("its title", drawnText(f, b.title.get()), building);
                        const auto part = [&](const char* what, MAP::PricePart p, int need) {
                            const std::string drawn = drawnText(f, b.needs[p].text.get());
                            if (drawn != std::to_string(need))
                                faults.push_back((boost::format("its %1% part shows \"%2%\" of a "
                                                                "price of %3%") %
                                                  what % drawn % need)
                                                     .str());
                        };
                        part("gold", MAP::PriceGold, MAP::buildingPrice(id));
                        if (MAP::buildingPhoenixCost(id) > 0)
                            part("phoenix", MAP::PricePhoenix, MAP::buildingPhoenixCost(id));
                        return faults;
                    };
                    stops.push_back(s);
                }
            });
        }));
        stops.push_back(wayStop("back from " + shop, mapReady, nullptr,
                                [](zest::platform::Platform&) { MAP::onBack(); }));
    }

    // The buildings stand: first every first level and single building,
    // then every second level in place of its first; each with its hover
    // text and its info window. With the first set the houses' and the
    // castle's hover texts.
    void addBuildings() {
        for (const bool second : {false, true}) {
            const std::string which = second ? "the second levels" : "the first levels";
            stops.push_back(
                wayStop(which + " built", mapReady, [this, second](zest::platform::Platform&) {
                    PlayerProfile& p = playerProfile();
                    std::vector<int> built;
                    for (int id = 0; id < kBuildingCount; ++id) {
                        const bool secondLevel = id < 24 && id % 2 == 1;
                        p.is_map_build[id] = second || !secondLevel;
                        p.is_map_build_work[id] = p.is_map_build[id];
                        // What stands is no longer on sale, as after its purchase.
                        p.is_build_open[id] = !p.is_map_build[id];
                        if (secondLevel == second || (!second && id >= 24)) built.push_back(id);
                    }
                    // As after a change of player: the city anew from the profile.
                    city::M_MAP::resetForProfile();
                    settleCity();
                    insertNext([this, second, built] {
                        stops.push_back(Stop(second ? "the whole city" : "the city of first levels",
                                             nullptr, mapReady, 10, panelsOverTheCity, nullptr));
                        stops.back().more = [](const testing_support::FrameRecorder& f) {
                            return captionPlaceFaults(f, onMapPanels);
                        };
                        const auto covered = [] { return MAP::state().mapInputHeld; };
                        addCaptions("the hover text of", city::M_MAP::state().hoverTexts, covered);
                        // The houses never take the mouse: an object in
                        // front of a house's middle takes it first.
                        if (!second)
                            addCaptions("the house's hover text of",
                                        city::M_HOUSES::houses().houseHoverTexts, [] {
                                            return MAP::state().mapInputHeld ||
                                                   city::M_MAP::mouseTaken();
                                        });
                        for (int id : built) {
                            const std::string name = city::buildingNameFromIndex(id);
                            addDialog(
                                "the building info of " + name,
                                [id] { CW::A32_BUILD_INFO::open(id); }, WindowId::A32_BUILD_INFO,
                                CW::A32_BUILD_INFO::dialog);
                            const std::string building = names.at(name);
                            stops.back().more = [building](
                                                    const testing_support::FrameRecorder& f) {
                                return saysAs("its title",
                                              drawnText(f, CW::A32_BUILD_INFO::info().title.get()),
                                              building);
                            };
                        }
                        // With the first levels standing every upgrade is on
                        // sale, its sign on the building it upgrades.
                        if (!second) addShop("the shop of the upgrades");
                    });
                }));
        }
    }

    void addWindows() {
        stops.push_back(Stop(
            "the view", [](zest::platform::Platform&) { MAP::onView(); },
            [] {
                return settledWindow(WindowId::A31_VIEW) && CW::A31_VIEW::state().panelShown &&
                       isNodeFxFinished(CW::A31_VIEW::state().panel);
            },
            10, nullptr, nullptr));
        // The pointer on the small panel where a building stands behind it:
        // the building neither lights nor shows its caption, and Back is
        // Back's.
        stops.push_back(Stop(
            "the view with the pointer on its panel over a building",
            [](zest::platform::Platform& p) {
                const zest::PointF at = pointOnViewPanelOverABuilding();
                p.injectMouse(at.x, at.y);
            },
            [] { return settledWindow(WindowId::A31_VIEW); }, 20, nullptr,
            [](zest::platform::Platform& p) {
                p.injectMouse(2, 2);
                CW::A31_VIEW::onBack();
            }));
        stops.push_back(wayStop("back from the view", mapReady));
        for (int page = 0; page < CW::A43_MAP_HELP::kMaxPages; ++page) {
            stops.push_back(Stop(
                "the map help, page " + std::to_string(page + 1),
                [page](zest::platform::Platform&) {
                    if (page == 0)
                        CW::A43_MAP_HELP::open();
                    else
                        CW::A43_MAP_HELP::onNext();
                },
                [page] {
                    return liveFront(WindowId::A43_MAP_HELP, CW::A43_MAP_HELP::dialog()) &&
                           CW::A43_MAP_HELP::help().currentPage ==
                               std::min(page, CW::A43_MAP_HELP::help().maxPages - 1);
                },
                5, nullptr, nullptr));
            if (page + 1 >= 3) break;  // the demo's help has three pages
        }
        stops.push_back(wayStop(
            "the map help closed", [] { return true; },
            [](zest::platform::Platform&) { closeNow(CW::A43_MAP_HELP::dialog()); }));
        const std::vector<std::string> messages = {"neighbour", "merchant", "med"};
        for (const std::string& m : messages) {
            if (m == "med") {
                for (int id = 0; id < kBuildingCount; ++id)
                    addDialog(
                        "the build message of " + city::buildingNameFromIndex(id),
                        [id] { CW::A40_MESSAGE::open(false, id, "med", false); },
                        WindowId::A40_MESSAGE, CW::A40_MESSAGE::dialog);
            } else {
                addDialog(
                    "the message " + m, [m] { CW::A40_MESSAGE::open(true, 0, m, true); },
                    WindowId::A40_MESSAGE, CW::A40_MESSAGE::dialog);
            }
        }
        addDialog(
            "the festival", [] { CW::A38_FESTIVAL::open(); }, WindowId::A38_FESTIVAL,
            CW::A38_FESTIVAL::dialog);
        addDialog(
            "the new people",
            [] {
                level::levelContext().levelMen = 888;
                debugFlags().is_newman_window = true;
                CW::A39_NEW_MAN::open();
                debugFlags().is_newman_window = false;
            },
            WindowId::A39_NEW_MAN, CW::A39_NEW_MAN::dialog);
        for (int status = 1; status <= CW::A45_NEW_STATUS::kTopStatus; ++status) {
            // Every building the status brings comes on sale: none of them
            // stands yet, and the first level of each upgrade does. The city
            // stands as before once the window has gone.
            auto standing = std::make_shared<std::array<bool, kBuildingCount>>();
            addDialog(
                "the new town status " + std::to_string(status),
                [status, standing] {
                    PlayerProfile& p = playerProfile();
                    *standing = p.is_map_build;
                    const zest::Lua::StackValue brings = gameConfigLua().global(
                        "g_interface")[("chapter_" + std::to_string(status)).c_str()]["build_open"];
                    for (int i = 1; i <= brings.length(); ++i) {
                        const int id = brings[i].toInt();
                        p.is_map_build[id] = false;
                        if (city::buildingLevel(id) == 2) p.is_map_build[id - 1] = true;
                    }
                    p.town_status = status - 1;
                    CW::A45_NEW_STATUS::open();
                },
                WindowId::A45_NEW_STATUS, CW::A45_NEW_STATUS::dialog, 20);
            stops.back().leave = [standing](zest::platform::Platform&) {
                closeNow(CW::A45_NEW_STATUS::dialog());
                playerProfile().is_map_build = *standing;
            };
            // Its lines name each building it brings, in their order.
            stops.back().more = [this](const testing_support::FrameRecorder& f) {
                std::vector<std::string> faults;
                const CW::A45_NEW_STATUS::StatusWindow& w = CW::A45_NEW_STATUS::window();
                std::size_t line = 0;
                for (int id : w.openedBuildings) {
                    const std::string name = city::buildingNameFromIndex(id);
                    const std::string where = "its line of " + name;
                    if (line == w.buildingTexts.size()) {
                        faults.push_back(where + " is missing");
                        continue;
                    }
                    for (const std::string& fault :
                         saysAs(where, drawnText(f, w.buildingTexts[line++].get()),
                                formatText(displayText("a45_newstatus", name), names.at(name))))
                        faults.push_back(fault);
                }
                return faults;
            };
        }
        stops.push_back(Stop(
            "the profits",
            [](zest::platform::Platform&) {
                // Too few people for the castle: no festival follows the roll.
                playerProfile().men = 10;
                settleCity();
                CW::mapResult().profit = {-888, 888, -88};
                CW::mapResult().level = {0, 4, 1};
                CW::A33_MAP_RESULT::open();
            },
            [] {
                return settledWindow(WindowId::A33_MAP_RESULT) &&
                       CW::A33_MAP_RESULT::window().stage == CW::kMapResultStages;
            },
            10, nullptr, [](zest::platform::Platform&) { CW::A33_MAP_RESULT::vanish(); }));
        stops.push_back(
            wayStop("the profits gone", [] { return !isWindowOpen(WindowId::A33_MAP_RESULT); }));
        stops.push_back(wayStop("the person cards", mapReady, [this](zest::platform::Platform&) {
            insertNext([this] {
                const std::string opinion = longestOpinion();
                for (int i = 0; i < city::M_MAP::peopleCount(); ++i) {
                    const city::ManRecord& m = city::M_MAN::man(i);
                    if (!m.usable) continue;
                    const std::string action =
                        m.hasActionAll && m.actionAllText.size() > m.actionText.size()
                            ? m.actionAllText
                            : m.actionText;
                    const std::string name = m.displayName, face = m.faceNode + "_u";
                    addDialog(
                        "the person card of " + m.key,
                        [name, action, opinion, face] {
                            city::M_MAN_INFO::open();
                            city::M_MAN_INFO::showPerson(name, action, opinion, face);
                        },
                        WindowId::M_MAN_INFO, city::M_MAN_INFO::dialog);
                }
            });
        }));
    }

    // The castle's parts on the map, every two that can stand together at
    // least once: a part clearly behind another may stand in its way, but
    // none stands in one place with another, and none under the map's
    // panels. Row r of the six builds, at upgrade u, its second part when r
    // is one of u's three of the numbers 1 to 5 (every two upgrades have
    // different threes, and any two threes of five share one), else its
    // first: so every two upgrades meet with each choice of each.
    void addCastleOnTheMap() {
        std::vector<std::vector<int>> threes;
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 5; ++b)
                for (int c = b + 1; c <= 5; ++c) threes.push_back({a, b, c});
        for (int row = 0; row <= 5; ++row) {
            Stop s(
                "the castle on the map, built " + std::to_string(row + 1) + " of 6",
                [row, threes](zest::platform::Platform&) {
                    PlayerProfile& p = playerProfile();
                    const int upgrades = gameConfig().castleMaxUpgrades;
                    const zest::Lua::StackValue offers =
                        gameConfigLua().global("m_castle")["upgrades"];
                    for (int u = 0; u < upgrades && u < static_cast<int>(threes.size()); ++u) {
                        const std::vector<int>& t = threes[static_cast<std::size_t>(u)];
                        const bool second = std::find(t.begin(), t.end(), row) != t.end();
                        p.castle_name[u] = zest::luaToString(
                            offers[("upgrade_" + std::to_string(u + 1)).c_str()][second ? 2 : 1]);
                        // A part that replaces an earlier one takes its
                        // place, as the castle's build does.
                        const zest::Lua::StackValue replaced = gameConfigLua().global(
                            "m_castle")[p.castle_name[u].c_str()]["need_delete"];
                        for (int i = 1; i <= replaced.length(); ++i)
                            for (int earlier = 0; earlier < u; ++earlier)
                                if (p.castle_name[earlier] == zest::luaToString(replaced[i]))
                                    p.castle_name[earlier].clear();
                    }
                    p.castle_upgrade = upgrades;
                    city::M_CASTLE::setLevel(false);
                },
                mapReady, 3, panelsOverTheCity, nullptr);
            s.more = [this](const testing_support::FrameRecorder& f) {
                std::vector<testing_support::Panel> things;
                for (const auto& part : castleParts()) {
                    const Box box = f.boxOfNode(part.second.get());
                    if (box.any) things.push_back({part.first, box, {}, ""});
                }
                // Two feet this close stand in one place on the map (a
                // fifth of the smallest part's height).
                return testing_support::findThingsOnOneGround(things, 5, rules);
            };
            stops.push_back(s);
        }
        stops.push_back(
            wayStop("the castle at its foundations again", mapReady, [](zest::platform::Platform&) {
                PlayerProfile& p = playerProfile();
                for (std::string& name : p.castle_name) name.clear();
                p.castle_upgrade = 0;
                city::M_CASTLE::setLevel(false);
            }));
    }

    // The castle from its foundations: the people window while the city is
    // too small, then the choice at every upgrade and the build after it,
    // and the castle whole.
    void addCastle() {
        stops.push_back(wayStop("to the castle", mapReady, [](zest::platform::Platform&) {
            playerProfile().men = 10;
            settleCity();
            requestTransition(TransitionKind::MapToCastle);
        }));
        addDialog(
            "the castle at its foundations, with the people window", [] {}, WindowId::A34_PEOPLE,
            CW::A34_PEOPLE::dialog);
        // Closed by its ok, as a player does: the close gives its pictures back.
        stops.back().leave = [](zest::platform::Platform&) { CW::A34_PEOPLE::onOk(); };
        stops.push_back(
            Stop("the castle at its foundations", nullptr, castleIdle, 5, nullptr, nullptr));
        // Back to the map, and with enough people to the castle again: the
        // castle puts its choice up as it opens.
        stops.push_back(wayStop("back to the map", castleIdle, [](zest::platform::Platform&) {
            requestTransition(TransitionKind::CastleToMap);
        }));
        // With enough people the festival comes up, and its ok leads to the
        // castle as it does after a level.
        stops.push_back(wayStop("the map again", mapReady));
        stops.push_back(wayStop(
            "the festival for the castle",
            [] { return liveFront(WindowId::A38_FESTIVAL, CW::A38_FESTIVAL::dialog()); },
            [this](zest::platform::Platform&) {
                CW::A38_FESTIVAL::onOk();
                insertNext([this] { addCastleChoices(); });
            },
            [](zest::platform::Platform&) {
                playerProfile().men = 888;
                settleCity();
                CW::A38_FESTIVAL::open();
            }));
        stops.push_back(wayStop("back to the map", castleIdle, [](zest::platform::Platform&) {
            requestTransition(TransitionKind::CastleToMap);
        }));
        stops.push_back(wayStop("to the main menu", mapReady, [](zest::platform::Platform&) {
            requestTransition(TransitionKind::MapToMainMenu);
        }));
    }

    // The choice at every upgrade, the first put up by the castle as it
    // opens; each time the first part is chosen and built.
    void addCastleChoices() {
        for (int u = 0; u < gameConfig().castleMaxUpgrades; ++u) {
            addDialog(
                "the castle's choice at upgrade " + std::to_string(u + 1),
                [u] {
                    if (u > 0) CW::A27_CASTLE_UPGRADE::open();
                },
                WindowId::A27_CASTLE_UPGRADE, CW::A27_CASTLE_UPGRADE::dialog, 40);
            stops.back().leave = [](zest::platform::Platform&) { CW::A27_CASTLE_UPGRADE::onOk(); };
            stops.push_back(Stop("the castle after upgrade " + std::to_string(u + 1), nullptr,
                                 castleIdle, 5, nullptr, nullptr));
        }
    }

    static bool castleIdle() {
        return settledWindow(WindowId::A26_CASTLE) && !CW::A26_CASTLE::busy() &&
               !CW::A26_CASTLE::state().building && !isWindowOpen(WindowId::A27_CASTLE_UPGRADE) &&
               !isWindowOpen(WindowId::A34_PEOPLE) && !isWindowOpen(WindowId::A11_CONFIRM);
    }

    // The messages' bubbles over their places, ten at a time (the board's
    // slots): the level's own messages at their houses and buildings, and a
    // build message at every building. None may stand under the panels of
    // the screen (`ready` says it is up) drawn after the city.
    void addBubbles(const std::string& where, const std::function<bool()>& ready) {
        // A kind's two levels stand on one site, where only one bubble can be:
        // the first levels and single buildings first, then the second levels.
        std::vector<std::pair<std::string, int>> places = {{"house", 1}};
        for (int id = 0; id < kBuildingCount; ++id)
            if (id >= 24 || id % 2 == 0) places.push_back({"build", id});
        for (int id = 1; id < 24; id += 2) places.push_back({"build", id});
        for (std::size_t first = 0; first < places.size(); first += kMessageSlots) {
            const std::vector<std::pair<std::string, int>> batch(
                places.begin() + static_cast<std::ptrdiff_t>(first),
                places.begin() +
                    static_cast<std::ptrdiff_t>(std::min(places.size(), first + kMessageSlots)));
            stops.push_back(Stop(
                "the bubbles " + std::to_string(first + 1) + " to " +
                    std::to_string(first + batch.size()) + " " + where,
                [batch](zest::platform::Platform&) {
                    clearBubbles();
                    for (const auto& b : batch) city::M_MSG::post(b.first, b.second, "med", false);
                },
                [ready] {
                    if (!ready()) return false;
                    for (int i = 0; i < kMessageSlots; ++i) {
                        const city::MapMessage& m = city::M_MSG::slot(i);
                        if (m.active && (m.waiting || !isNodeFxFinished(m.main))) return false;
                    }
                    return true;
                },
                5, nullptr, [](zest::platform::Platform&) { clearBubbles(); },
                [] {
                    std::vector<Popup> bubbles;
                    for (int i = 0; i < kMessageSlots; ++i) {
                        const city::MapMessage& m = city::M_MSG::slot(i);
                        if (!m.active) continue;
                        Popup p;
                        p.name =
                            "the bubble over " + m.placeKind + " " + std::to_string(m.placeNumber);
                        // The bubble's picture: its soft glow below may
                        // run under what stands beside.
                        p.root = m.message.get();
                        p.mayHide = true;
                        bubbles.push_back(p);
                    }
                    return bubbles;
                }));
        }
    }

    static void clearBubbles() {
        PlayerProfile& p = playerProfile();
        for (int i = 0; i < kMessageSlots; ++i) p.is_msg[i] = false;
        city::M_MSG::loadFromProfile();
    }

    // The main menu over the city: its hover texts and the messages'
    // bubbles, which must not stand under the menu's panels.
    void addMainMenu() {
        Stop menu("the main menu again, its captions' places", nullptr,
                  game_run_testing::FrontRoad::menuReady, 10, nullptr, nullptr);
        menu.more = [](const testing_support::FrameRecorder& f) {
            return captionPlaceFaults(f, [](int x, int y) {
                return pointInArea("a2_mainmenu", "all_interface", x, y, kNoAreaPosition,
                                   kNoAreaPosition);
            });
        };
        stops.push_back(menu);
        stops.push_back(wayStop("the main menu again", game_run_testing::FrontRoad::menuReady,
                                [this](zest::platform::Platform&) {
                                    insertNext([this] {
                                        addCaptions("the main menu's hover text of",
                                                    city::M_MAP::state().hoverTexts,
                                                    frontend::A2_MAIN_MENU::mapInputHeld);
                                    });
                                }));
        addBubbles("over the main menu", game_run_testing::FrontRoad::menuReady);
    }

    // The main menu's two questions over a caption: the caption the pointer
    // rested on as the question came up, and the caption of a house under
    // the question's plate, where the pointer moves next, stay under the
    // question (the city does not answer the pointer while a question
    // stands). Then a house's caption, and the pointer onto the main menu's
    // plate, which takes it from the city.
    void addQuestionsOverCaptions() {
        const auto menuBack = [] {
            return game_run_testing::FrontRoad::menuReady() && !isWindowOpen(WindowId::A10_EXIT) &&
                   !isWindowOpen(WindowId::A15_CONTINUE);
        };
        addQuestionOverCaptions(
            "Leave the game?", WindowId::A10_EXIT, frontend::A10_EXIT::dialog,
            [] { frontend::A2_MAIN_MENU::onExit(); }, [] { frontend::A10_EXIT::onNo(); });
        stops.push_back(wayStop("Leave the game? closed", menuBack));
        addQuestionOverCaptions(
            "Welcome back", WindowId::A15_CONTINUE, frontend::A15_CONTINUE::dialog,
            [] { frontend::A2_MAIN_MENU::onPlay(); },
            [] {
                // As its Escape answers: the menu's panels come back.
                frontend::A2_MAIN_MENU::showPanels();
                frontend::A15_CONTINUE::beginClose();
            });
        stops.push_back(wayStop("Welcome back closed", menuBack));
        stops.push_back(wayStop(
            "a house's caption beside the main menu", [] { return houseCaptionUp(); }, nullptr,
            [](zest::platform::Platform& p) {
                const zest::PointF at = houseAnchor([](zest::PointF a) {
                    return !pointInArea("a2_mainmenu", "all_interface", static_cast<int>(a.x),
                                        static_cast<int>(a.y), kNoAreaPosition, kNoAreaPosition);
                });
                p.injectMouse(at.x, at.y);
            }));
        stops.push_back(Stop(
            "the pointer on from a house's caption onto the main menu's plate",
            [](zest::platform::Platform& p) {
                const zest::NodeData& play = frontend::A2_MAIN_MENU::button("a2_play")->getWorld();
                p.injectMouse(play.x, play.y);
            },
            game_run_testing::FrontRoad::menuReady, 5, nullptr,
            [](zest::platform::Platform& p) { p.injectMouse(2, 2); }));
    }

    // The museum's caption up over the main menu, then the question opened
    // by `open` over it; then the pointer on the question's plate over a
    // house, long enough for the house's caption; `close` answers it.
    void addQuestionOverCaptions(const std::string& question, WindowId id,
                                 std::function<const Dialog&()> dialog, std::function<void()> open,
                                 std::function<void()> close) {
        stops.push_back(wayStop(
            "the museum's caption before " + question,
            [] {
                const CoverTextManager& t = city::M_MAP::state().hoverTexts;
                return t.isShown() && t.current() >= 0 && t.name(t.current()) == "museum" &&
                       isNodeFxFinished(t.textNode());
            },
            nullptr,
            [](zest::platform::Platform& p) {
                const zest::PointF museum =
                    anchorIn("map", "museum", kNoAreaPosition, kNoAreaPosition,
                             content_testing::Anchor::Middle);
                p.injectMouse(museum.x, museum.y);
            }));
        const auto asking = [id, dialog] { return liveFront(id, dialog()); };
        stops.push_back(Stop(
            question + " over the museum's caption", [open](zest::platform::Platform&) { open(); },
            asking, 5, nullptr, nullptr));
        stops.push_back(Stop(
            question + " with the pointer on its plate over a house",
            [dialog](zest::platform::Platform& p) {
                const Box plate = treeBox(dialog().window);
                const zest::PointF at = houseAnchor([plate](zest::PointF a) {
                    return a.x > plate.x0 + 20 && a.x < plate.x1 - 20 && a.y > plate.y0 + 20 &&
                           a.y < plate.y1 - 20;
                });
                p.injectMouse(at.x, at.y);
            },
            asking, 40, nullptr, [close](zest::platform::Platform&) { close(); }));
    }

    // The middle of the first house that `fits`, where a player points at it.
    static zest::PointF houseAnchor(const std::function<bool(zest::PointF)>& fits) {
        const CoverTextManager& t = city::M_HOUSES::houses().houseHoverTexts;
        for (int i = 0; i < t.count(); ++i) {
            const zest::PointF at = anchorIn(t.intersectGroup(), t.intersect(i), kNoAreaPosition,
                                             kNoAreaPosition, content_testing::Anchor::Middle);
            if (at.x >= 0 && fits(at)) return at;
        }
        ADD_FAILURE() << "no house stands where the tour needs one";
        return zest::PointF(2, 2);
    }

    // A point well inside the view's small panel that lies in a building's
    // hit area: the whole city has buildings along the map's lower edge.
    static zest::PointF pointOnViewPanelOverABuilding() {
        const Box plate = treeBox(CW::A31_VIEW::state().panel);
        const CoverTextManager& t = city::M_MAP::state().hoverTexts;
        for (int y = static_cast<int>(plate.y0) + 20; y < plate.y1 - 20; y += 2)
            for (int x = static_cast<int>(plate.x0) + 20; x < plate.x1 - 20; x += 2)
                for (int i = 0; i < t.count(); ++i)
                    if (pointInArea(t.intersectGroup(), t.intersect(i), x, y, kNoAreaPosition,
                                    kNoAreaPosition))
                        return zest::PointF(static_cast<float>(x), static_cast<float>(y));
        ADD_FAILURE() << "no building stands behind the view's panel";
        return zest::PointF(2, 2);
    }

    static bool houseCaptionUp() {
        const CoverTextManager& t = city::M_HOUSES::houses().houseHoverTexts;
        return t.isShown() && isNodeFxFinished(t.textNode());
    }
};

TEST_F(CityContentCheckRun, EveryCityScreenShowsItsFullestDataWholeReadableAndInPlace) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    names = readBuildingNames(data);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kBuildingCount));
    writeUserFile("profile_list.lua", content_testing::kLongestNamePlayers);
    writeUserFile("profile_0.lua",
                  "is_play = 1;\nintro_reel_skip = 3;\nis_show_tips = false;\n"
                  "is_trophy = " +
                      luaList(kTrophyCount, "true") + ";\nchapter = 7;\ntown_status = 7;\n" +
                      "level_common = 60;\nmen = 888;\ngold = 888888;\nphoenix = 0;\n" +
                      "castle_upgrade = 0;\nis_build_open = " + luaList(kBuildingCount, "true") +
                      ";\nis_map_house = " + luaList(20, "true") + ";\n");
    using testing_support::FaultKind;
    rules.exceptions = {
        {FaultKind::Popup, "m_kite_*", "the festival's kites fly over the city and all on it"},
        {FaultKind::Popup, "m_ribbon_*", "the festival's ribbons fly over the city and all on it"},
        {FaultKind::Popup, "m_firework_*", "the city's fireworks burst over everything"},
        {FaultKind::Popup, "a2_main_cloud_*",
         "the soft clouds round the main menu's plate: the clear rims of their pictures reach "
         "past the clouds a player sees"},
        {FaultKind::Popup, "m_msg_light", "a bubble's soft glow, running under the bubble beside"},
        {FaultKind::Overlap, "castle part dome", "sits on the keep's roof"},
        {FaultKind::Overlap, "castle part banner", "flies from the keep's roof"},
        {FaultKind::Overlap, "castle part roof_gold", "gilds the keep's roof"},
        {FaultKind::Overlap, "castle part trees_2*", "the orchard's trees grow among the beds"},
        {FaultKind::Overlap, "castle part garden", "its beds lie among the orchard's trees"},
    };
    addStart();
    addMap();
    addBuildings();
    addWindows();
    addBubbles("over the map", mapReady);
    addCastleOnTheMap();
    addCastle();
    addMainMenu();
    captionScene = cityCaptions;
    maxFrames = 60000;
    runTour(data);
    expectAllChecked();
}

}  // namespace
}  // namespace shell
