/*
 * Runs a fixed board of message bubbles, each slot mirrored at the same index in the player
 * profile. A posted message takes a free slot, is written to the profile at once and then waits;
 * the frame pass counts the wait and shows the bubble, and the input pass lights it and opens it
 * on a click. Opening hands the content to the message window and frees both the slot and its
 * mirror. The nodes must be created before the other passes run, because that step also gives each
 * slot its number.
 */
#include "city/map_messages.h"

#include <array>
#include <boost/format.hpp>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/city_hooks.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "city/houses.h"
#include "level_windows/a8_tips.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/saturating.h"
#include "shell/scene_nodes.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_log.h"
#include "z_sound.h"

namespace city {

namespace {

constexpr int kTipMillMessage = 74;
constexpr int kTipCustomMessage = 76;
// A guin this large is never the oldest.
constexpr int kNoGuin = 1000000;

struct Board {
    std::array<MapMessage, shell::kMessageSlots> slots;
};
shell::ModuleState<Board> g_board;

shell::PlayerProfile& profile() { return shell::playerProfile(); }

// Empties the profile's entry for one slot. On load `is_msg` alone decides whether the entry is
// read; the other fields go back to their empty values with it.
void clearMirror(int slot) {
    shell::PlayerProfile& p = profile();
    const std::size_t i = static_cast<std::size_t>(slot);
    p.is_msg[i] = false;
    p.msg_place_name[i].clear();
    p.msg_name[i].clear();
    p.msg_place_num[i] = 0;
    p.msg_guin[i] = 0;
}

// While a city tip is due or shows, only the tips that point at a bubble let
// it take the mouse.
bool tipAllowsBubbles() {
    if (!mapTipDue() && !level_windows::isTipWindowOpen()) return true;
    return level_windows::isTipShowing(kTipMillMessage) ||
           level_windows::isTipShowing(kTipCustomMessage);
}

void logOutOfRange(const char* what, const std::string& kind, int number) {
    ZLOGF(zest::kLogError, boost::format("map message %1% names %2% %3%, which the city does not "
                                         "have: it is dropped") %
                               what % kind % number);
}

}  // namespace

// Numbers are zero-based: with 20 houses, 19 is the last one accepted and 20 is refused. Any other
// kind passes with any number, and `place` then leaves the area and the position as they were.
bool messagePlaceInRange(const std::string& kind, int number) {
    if (kind == "house") return number >= 0 && number < kMessageHouses;
    if (kind == "build") return number >= 0 && number < shell::kBuildingCount;
    return true;
}

void MapMessage::createNodes(int slotNumber) {
    // Set before `loadFromProfile` below, which uses it as the index into the profile's arrays.
    slot = slotNumber;
    main = shell::createSceneNode("m_msg_main");
    messageMain = shell::createSceneNode("m_msg_msg_main");
    message = shell::createSceneNode("m_msg_msg");
    light = shell::createSceneNode("m_msg_light");
    main->addChild(light, false);
    main->addChild(messageMain, false);
    messageMain->addChild(message, false);
    loadFromProfile();
}

void MapMessage::loadFromProfile() {
    // Cleared before the profile is looked at, so that after a change of player an empty entry
    // leaves the slot free instead of keeping the former player's bubble.
    active = hovered = waiting = false;
    const shell::PlayerProfile& p = profile();
    const std::size_t i = static_cast<std::size_t>(slot);
    if (!p.is_msg[i]) return;
    // The profile is the player's file: a place the city does not have
    // would be read past the houses or the slots.
    if (!messagePlaceInRange(p.msg_place_name[i], p.msg_place_num[i])) {
        logOutOfRange((boost::format("slot %1% of the profile") % slot).str().c_str(),
                      p.msg_place_name[i], p.msg_place_num[i]);
        // The entry is emptied in the profile as well, so the same bad place is not met and logged
        // again at the next load.
        clearMirror(slot);
        return;
    }
    active = true;
    placeKind = p.msg_place_name[i];
    placeNumber = p.msg_place_num[i];
    name = p.msg_name[i];
    guin = p.msg_guin[i];
    // The pause is not stored in the profile: a loaded message starts with a pause of 0 and shows
    // in the first frame that takes any time.
    place();
}

void MapMessage::set(const std::string& kind, int number, const std::string& messageName,
                     bool withPause) {
    placeKind = kind;
    placeNumber = number;
    name = messageName;
    active = true;
    shell::PlayerProfile& p = profile();
    // The message takes the counter's present value and the counter moves on afterwards: at 7 this
    // message gets 7 and the next one 8, so a smaller number is an older message.
    guin = p.msg_last_guin;
    const std::size_t i = static_cast<std::size_t>(slot);
    p.is_msg[i] = true;
    p.msg_place_name[i] = kind;
    p.msg_place_num[i] = number;
    p.msg_name[i] = messageName;
    p.msg_guin[i] = guin;
    shell::addSaturating(p.msg_last_guin, 1);
    place();
    // Must follow `place`, which sets the pause to 0; read earlier, the configured delay would be
    // lost.
    if (withPause) pause = shell::field(shell::configTable("m_common"), "msg_pause_add").toInt();
}

// Starts the wait anew and works out the mouse area and the position from the kind and number. The
// position is only stored here; `frame` gives it to the node when the bubble appears.
void MapMessage::place() {
    if (main) main->setFx("noalpha");
    timer = pause = 0;
    waiting = true;
    if (placeKind == "house") {
        areaGroup = "map";
        // House indices start at 0 and the area names at 1, so house 0 answers to "house_1".
        areaName = (boost::format("house_%1%") % (placeNumber + 1)).str();
        const zest::PointF c = M_HOUSES::centerPos(placeNumber);
        x = c.x;
        y = c.y;
    } else if (placeKind == "build") {
        areaGroup = "map";
        areaName = buildingNameFromIndex(placeNumber);
        const BuildingSlot& s = buildingSlot(static_cast<BuildingId>(placeNumber));
        x = s.centerX;
        y = s.centerY;
    }
}

void MapMessage::frame() {
    if (!active || !waiting) return;
    timer += zest::getFrameDeltaMs();
    // The wait must be exceeded, not just reached. With a pause of 500 and frames of 16 ms, the
    // 31st frame brings 496 and the bubble shows in the 32nd, at 512.
    if (timer <= pause) return;
    waiting = false;
    timer = pause = 0;
    if (main) {
        main->setFx("m_msg_app");
        main->setPosition(x, y, true);
    }
    if (message) message->setFx("m_msg_idle");
    zest::playSound("city_msg_app", zest::kDefaultFade);
}

void MapMessage::handleInput() {
    if (!active || !tipAllowsBubbles()) return;
    // Two places count as the bubble: the area of its house or building, and the "msg" area laid
    // at the main node's position.
    const bool over =
        shell::isMouseInArea(areaGroup, areaName, shell::kNoAreaPosition, shell::kNoAreaPosition) ||
        (main && shell::isMouseInArea("map", "msg", main->getPosition().x, main->getPosition().y));
    // A mouse that something else has taken counts as being away, so a lit bubble then goes on to
    // the uncover effect below.
    if (over && !M_MAP::mouseTaken()) {
        M_MAP::takeMouse();
        // The cover effect starts only on entering; without this test it would be set again in
        // every frame the mouse stays.
        if (!hovered) {
            hovered = true;
            if (messageMain) messageMain->setFx("m_msg_msg_cover");
        }
        if (shell::keyClick.isReleased()) {
            open(false);
            if (level_windows::isTipWindowOpen()) level_windows::A8_TIPS::beginClose();
        }
        return;
    }
    if (hovered) {
        hovered = false;
        if (messageMain) messageMain->setFx("m_msg_msg_uncover");
    }
}

// Opens the window and gives the slot back. The message leaves the profile at this moment, not
// when the window closes, and a kind that is neither house nor building is freed without a window.
void MapMessage::open(bool beforePlay) {
    if (placeKind == "house" || placeKind == "build")
        openMessageWindow(placeKind == "house", placeNumber, name, beforePlay);
    active = false;
    hovered = false;
    clearMirror(slot);
}

void MapMessage::render() {
    if (!active || !main || mapShopShown()) return;
    depthDrawList().addFront(main);
}

void M_MSG::init() {
    for (int i = 0; i < shell::kMessageSlots; ++i)
        g_board->slots[static_cast<std::size_t>(i)].createNodes(i);
}

void M_MSG::loadFromProfile() {
    for (MapMessage& m : g_board->slots) m.loadFromProfile();
}

void M_MSG::handleInput() {
    for (MapMessage& m : g_board->slots) m.handleInput();
}

void M_MSG::frame() {
    for (MapMessage& m : g_board->slots) m.frame();
}

void M_MSG::render() {
    for (MapMessage& m : g_board->slots) m.render();
}

void M_MSG::post(const std::string& placeKind, int placeNumber, const std::string& messageName,
                 bool withPause) {
    if (!messagePlaceInRange(placeKind, placeNumber)) {
        logOutOfRange(("[" + messageName + "]").c_str(), placeKind, placeNumber);
        return;
    }
    // The profile keeps the names whole only up to this length.
    constexpr std::size_t kLongest = shell::kMaxContentName;
    // Checked before a slot is touched, so a refused message leaves neither a half-filled bubble
    // nor a profile entry.
    if (messageName.size() > kLongest || placeKind.size() > kLongest) {
        ZLOGF(zest::kLogWarning,
              boost::format("message [%1%] on [%2%]: a name longer than %3% bytes; not posted") %
                  messageName % placeKind % kLongest);
        return;
    }
    // The slot says nothing about age: if slot 0 is freed while slot 1 is still in use, the next
    // message goes into slot 0 although it is newer. When no slot is free the loop ends without a
    // log line.
    for (MapMessage& m : g_board->slots) {
        if (m.active) continue;
        m.set(placeKind, placeNumber, messageName, withPause);
        return;
    }
}

bool M_MSG::anyActive() {
    for (const MapMessage& m : g_board->slots)
        if (m.active) return true;
    return false;
}

bool M_MSG::anyShown() {
    if (mapShopShown()) return false;
    for (const MapMessage& m : g_board->slots)
        if (m.active && !m.waiting && m.main) return true;
    return false;
}

// Picks the smallest posting number among the active slots: of 12, 7 and 9 it opens 7. Equal
// numbers go to the lower slot. Messages still in their pause count too, since only `active` is
// tested.
bool M_MSG::openOldestBeforePlay() {
    int best = kNoGuin;
    MapMessage* chosen = nullptr;
    for (MapMessage& m : g_board->slots) {
        if (m.active && m.guin < best) {
            best = m.guin;
            chosen = &m;
        }
    }
    if (!chosen) return false;
    chosen->open(true);
    return true;
}

void M_MSG::installHooks(ObjectHooks& hooks) {
    hooks.load = init;
    hooks.resetForProfile = loadFromProfile;
    hooks.input = handleInput;
    hooks.frame = frame;
    hooks.render = render;
}

// The index is not checked; it must lie from 0 to `kMessageSlots` - 1.
const MapMessage& M_MSG::slot(int index) { return g_board->slots[static_cast<std::size_t>(index)]; }

}  // namespace city
