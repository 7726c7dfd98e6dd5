// One hero button of the heroes panel. The slot belongs to one hero of the
// level and charges while the player knocks chips of the hero's colour off
// the field: each chip flies to the slot and adds a charge, and enough
// charges raise the rank, up to 3. From rank 1 a click starts the hero's
// power at the rank's level, at once or after the player has picked a target
// on the field; the slot is busy while it waits for the target or fires, and
// falls back to rank 0 afterwards.
#pragma once

#include <array>
#include <string>

#include "shell/hover_popups.h"
#include "shell/key_bindings.h"
#include "shell/timers.h"
#include "z_node.h"
#include "z_types.h"

namespace level {

constexpr int kHeroSlots = 3;
constexpr int kHeroTopRank = 3;
constexpr int kHeroFills = 10;        // fill pictures per rank
constexpr int kHeroChipFlights = 20;  // chips on their way to one slot
constexpr int kHeroResetMs = 500;     // from the power's end to rank 0
constexpr int kHeroFlySoundMs = 1000;

// `collect` as read from a hero's entry: limited to 1..10, the fill pictures
// a rank has. Out-of-range values are logged as a Warning naming the hero.
int limitedCollect(int value, const std::string& heroName, int rank);

struct HeroSlot {
    bool active = false;
    int slotIndex = 0;
    std::string heroName;
    int heroIndex = 0;
    int rank = 0;
    int charge = 0;  // towards the next rank; 0 at rank 3
    zest::PointF hidePos, showPos;
    std::array<int, kHeroTopRank> collect{};  // charges from rank r to r + 1
    int chipColour = -1;
    std::string areaName;  // in the hit-area group "g_int"
    bool hovered = false;
    shell::InputAction leftButton, rightButton;
    bool needsTarget = false;
    bool targeting = false;
    bool firing = false;
    shell::CountdownTimer fireTimer;
    std::string readyCursor;
    int fireTime = 0;
    bool resetting = false;
    shell::CountdownTimer resetTimer;
    int texturesId = 0;
    std::array<bool, kHeroChipFlights> chipFlying{};
    std::array<int, kHeroChipFlights> chipFlyKey{};
    std::array<std::string, kHeroTopRank + 1> coverKeys;
    std::string clickKey, clickNoTargetKey;
    zest::NodePtr root, ring, back, flyChip;
    zest::NodePtr buttonPassive, buttonActive, buttonCover, buttonDown, face;
    std::array<std::array<zest::NodePtr, kHeroFills>, kHeroTopRank> fill;
    std::array<zest::NodePtr, kHeroTopRank> spotPassive, spotActive, spotReminder, reminderFx,
        spotFire, fireFx, rankFx, rankFxCopy, rankFxHolder;
    zest::NodePtr rankFullAnim, rankFullAnimCopy, rankFullAnimHolder;
    zest::NodePtr rankDone, rankDoneCopy, rankDoneHolder;
    shell::CountdownTimer remindStartTimer, remindCycleTimer;
    bool remindersSuspended = true;
    int pendingCharge = 0;  // banked at rank 3 or while resetting
    bool flySoundRecent = false;
    int flySoundElapsed = 0;
    bool pressed = false;
    // The panel's hover popups, which the slot's selectors switch.
    shell::CoverNodeManager* popups = nullptr;

    // Sets the slot up for the level's hero `name` (empty: inactive). A name
    // that is none of the eight heroes, or has no `g_heroes` entry, leaves
    // the slot inactive with an Error naming `levelName` and the hero.
    void load(int index, const std::string& name, const std::string& levelName,
              shell::CoverNodeManager* popupManager);
    void input();
    void update();
    void render();
    void show();
    void hide();
    void freeTextures();

    // A chip of the slot's colour was knocked at (x, y): it flies here, at
    // most 20 at a time; none at rank 3 unless firing.
    void startChipFly(float x, float y);
    void addCharge();
    void addPendingCharge() { ++pendingCharge; }
    void click();
    void fire();
    void endFire();
    void showFill();

    bool isChipFlying() const;
    bool isBusy() const { return targeting || firing; }
    bool isTargeting() const { return targeting; }

    // Which of the six popups may open.
    void disablePopups();
    void enableRankPopup();
    void enableClickPopup();
    void enableNoTargetPopup();

private:
    void buildNodes();
    void checkChipArrivals();
    void idleInput();
    void cancelTargeting();
    void setPopup(const std::string& key, bool on);
};

}  // namespace level
