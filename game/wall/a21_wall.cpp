#include "wall/a21_wall.h"

#include <boost/format.hpp>

#include "city/city_scene.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/dialog.h"
#include "shell/gameplay_log.h"
#include "shell/heroes.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_config.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "wall/game_closed.h"
#include "wall/game_ispy.h"
#include "wall/game_puzzle.h"
#include "wall/pic_open.h"
#include "wall/tube_hero.h"
#include "wall/tube_ispy.h"
#include "wall/tube_puzzle.h"
#include "wall/wall_back.h"
#include "wall/wall_hooks.h"
#include "z_cursor.h"
#include "z_log.h"
#include "z_readers.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace wall {

namespace {

const shell::WindowId kId = shell::WindowId::A21_WALL;
const char* const kTable = "a21_wall";
// The groups the wall's pictures are spread over.
constexpr int kWallGroups[] = {kWallTextureGroup, 800, 810, 820, 830, 840};
// The medallion level's group, loaded when a level unlocked a slot.
constexpr int kMedallionLevelGroup = 101;

shell::ModuleState<WallShared> g_wall;

// The medallion pictures of every slot's hero, left loaded by the level
// that unlocked a slot.
void freeMedallionGroups() {
    zest::freeTextureGroup(kMedallionLevelGroup);
    const zest::Lua::StackValue looks = shell::configTable("g_interface");
    for (int s = 0; s < kWallSlots; ++s) {
        const std::string key = "med_" + slotHeroName(s);
        const zest::Lua::StackValue look = shell::field(looks, key.c_str());
        if (!look.isTable()) {
            ZLOGF(zest::kLogWarning,
                  boost::format("hero wall: [g_interface.%1%] not found; its pictures stay") % key);
            continue;
        }
        zest::freeTextureGroup(look["textures_id"].toInt());
    }
}

}  // namespace

WallShared& wallShared() { return *g_wall; }
WallEntrance& WallOrigin() { return g_wall->origin; }
bool& wallInputEnabled() { return g_wall->inputEnabled; }
bool wallMessageOpen() { return shell::isCovered(kId); }
void setWallMessageOpen(bool open) { shell::setCovered(kId, open); }
int& WallpaperMode() { return g_wall->wallpaperMode; }

std::string slotHeroName(int slot) { return shell::heroNameFromIndex(slot + 1); }

int slotState(int slot) {
    if (slot < 0 || slot >= kWallSlots) return WallSlotLocked;
    return shell::playerProfile().heroinfo_state[slot];
}

zest::Lua::StackValue wallConfig(const char* key) {
    const zest::Lua::StackValue v = shell::configValue(kTable, key);
    if (v.isNil())
        ZLOGF(zest::kLogError,
              boost::format("configuration key [%1%.%2%] not found") % kTable % key);
    return v;
}

zest::PointF wallPoint(const char* key) { return zest::luaToVector(wallConfig(key)); }

void A21_WALL::open(int slot) {
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    zest::setCursor("cursor_menu");
    setWallMessageOpen(false);
    shell::setCovered(shell::WindowId::A2_MAIN_MENU, true);
    shell::setCovered(shell::WindowId::A25_TREASURES, true);
    WallpaperMode() = WallpaperStretched;

    WallShared& w = *g_wall;
    w.lightNode = shell::createSceneNode("w_game_effect_light");
    const zest::PointF light = wallPoint("puzzle_init_draw_pos");
    w.lightNode->setPosition(light.x, light.y);
    w.lightNode->setFx("noalpha");
    zest::switchMusic("music_hero", zest::kDefaultFade, zest::kDefaultFade);
    // The scene switch sets the origin after this returns: this is the
    // previous visit's.
    if (w.origin == WallEntrance::MainMenu) city::M_MAP::disableInput();
    w.inputEnabled = true;
    w.openSlot = slot;
    w.effectPool.reset(shell::LayerWallEffects);
    w.flightPool.reset(shell::LayerWallFlights);

    W_BACK::init();
    W_GAME_CLOSED::init();
    W_GAME_PUZZLE::init();
    W_GAME_ISPY::init();
    W_PIC_OPEN::init();
    W_TUBE_PUZZLE::build();
    W_TUBE_ISPY::build();
    W_TUBE_HERO::build();
    shell::writeGameplayLog("\n@@@@@@@@@@ A21_WALL OPEN @@@@@@@@@@");
    if (slot >= 0) W_GAME_CLOSED::openHero(slot);
}

bool A21_WALL::update() {
    if (wallMessageOpen() || shell::isTransitionRunning()) return true;
    // The medallion's closed picture dissolves over the new game with its
    // Play drawn: a click or Escape ends the dissolve at once and goes on to
    // the wall as any other, so it brings the hero's tip or reaches Play.
    if (!wallInputEnabled() && !(shell::playerHurries() && W_GAME_CLOSED::cutDissolveShort()))
        return true;
    if (hasQueuedTrophyFor(shell::TrophyContext::HeroWall)) {
        // The award of a trophy waits its delay with the wall in view: a
        // click or Escape brings it on at once instead of being lost.
        if (shell::playerHurries()) hurryTrophy(shell::TrophyContext::HeroWall);
        return true;
    }
    if (!level_windows::TipManager::hasPendingTip(level_windows::TipContextHeroWall) &&
        !level_windows::isTipWindowOpen()) {
        W_TUBE_HERO::update();
        W_TUBE_PUZZLE::update();
        W_GAME_PUZZLE::update();
    } else if (shell::playerHurries()) {
        // The wall stands in view but a tip due holds it: a click brings the
        // tip on at once instead of being lost.
        level_windows::TipManager::hurry(level_windows::TipContextHeroWall);
    }
    // The hidden-object panels filter the tips themselves.
    W_TUBE_ISPY::update();
    W_GAME_ISPY::update();
    return true;
}

bool A21_WALL::frame() {
    namespace lw = level_windows;
    lw::TipManager::tick(lw::TipContextHeroWall);
    lw::TipManager::offerTip(TipWallIspyPart1, lw::TipContextHeroWall);
    lw::TipManager::offerTip(TipWallIspyTip, lw::TipContextHeroWall);
    updateTrophies(shell::TrophyContext::HeroWall);
    W_TUBE_HERO::frame();
    W_TUBE_PUZZLE::frame();
    W_TUBE_ISPY::frame();
    W_GAME_CLOSED::frame();
    W_GAME_PUZZLE::frame();
    W_GAME_ISPY::frame();
    return true;
}

bool A21_WALL::render() {
    W_PIC_OPEN::render();
    W_GAME_ISPY::render();
    W_GAME_PUZZLE::render();
    W_GAME_CLOSED::render();
    if (g_wall->lightNode) zest::drawNode(g_wall->lightNode);
    W_BACK::render();
    W_TUBE_HERO::render();
    W_TUBE_PUZZLE::render();
    W_TUBE_ISPY::render();
    // The medallion flies over the frame and the tubes.
    const GameClosed& closed = W_GAME_CLOSED::state();
    if (closed.opening && closed.medallion) zest::drawNode(closed.medallion);
    g_wall->effectPool.render();
    return true;
}

void A21_WALL::closeNow() {
    for (int group : kWallGroups) zest::freeTextureGroup(group);
    if (WallOrigin() == WallEntrance::AfterLevel) freeMedallionGroups();
    g_wall->effectPool.clear();
    g_wall->flightPool.clear();
    shell::setCovered(shell::WindowId::A2_MAIN_MENU, false);
    shell::setCovered(shell::WindowId::A25_TREASURES, false);
    if (WallOrigin() == WallEntrance::MainMenu) {
        zest::switchMusic("music_menu", zest::kDefaultFade, zest::kDefaultFade);
        city::M_MAP::disableInput();
    } else if (WallOrigin() == WallEntrance::TreasuresHall) {
        zest::switchMusic("music_hall", zest::kDefaultFade, zest::kDefaultFade);
    }
    shell::closeWindow(kId);
    zest::clearScene();
    zest::clearCursors();
    zest::setCursor("cursor_menu");
    shell::writeGameplayLog("@@@@@@@@@@ A21_WALL CLOSE @@@@@@@@@@\n");
}

}  // namespace wall
