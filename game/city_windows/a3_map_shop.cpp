// The city map's shop: a sign over the site of every building on offer, the
// purse with its warning, the buy-building popup beside a hovered sign and
// the purchase a click on an affordable sign makes.
#include <boost/format.hpp>
#include <string>

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city_windows/a3_map.h"
#include "city_windows/city_window_hooks.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/gameplay_log.h"
#include "shell/intersect_areas.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_log.h"
#include "z_sound.h"

namespace city_windows {

namespace {

using zest::NodePtr;
using zest::Lua::StackValue;

constexpr int kFirstBuilding = 0;  // "mill_1", topped up in chapter 0
constexpr int kTopUpLevel = 1;     // after the first level
constexpr int kTopUpSpare = 300;
constexpr int kTipStatus = 91;
const char* const kBigIcons[kResourceCount] = {"res_icon_food_big", "res_icon_defence_big",
                                               "res_icon_culture_big"};

std::string number(int v) { return (boost::format("%1%") % v).str(); }

void add(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->addChild(child, false);
}
void setVisible(const NodePtr& n, bool on) {
    if (n) n->setVisible(on);
}
void setFx(const NodePtr& n, const char* fx) {
    if (n) n->setFx(fx);
}
void place(const NodePtr& n, const zest::PointF& at) {
    if (n) n->setPosition(at.x, at.y);
}

// m_common[name][key]; nil (0, (0, 0)) when anything is missing, logged.
StackValue buildingValue(const std::string& name, const char* key) {
    const StackValue v =
        shell::field(shell::field(shell::configTable("m_common"), name.c_str()), key);
    if (v.isNil())
        ZLOGF(zest::kLogError,
              boost::format("configuration key [m_common.%1%.%2%] not found") % name % key);
    return v;
}
zest::PointF mapPoint(const std::string& key) {
    const StackValue v = shell::configValue("a3_map", key.c_str());
    if (v.isNil())
        ZLOGF(zest::kLogError, boost::format("configuration key [a3_map.%1%] not found") % key);
    return shell::pointOf(v);
}
std::string text(const std::string& table, const std::string& key) {
    const std::string t = shell::displayText(table, key);
    if (t.empty())
        ZLOGF(zest::kLogWarning, boost::format("text [texts.%1%.%2%] not found") % table % key);
    return t;
}

bool isBuildingId(int id) { return id >= 0 && id < kShopSlots; }

}  // namespace

namespace A3_MAP {

int buildingPrice(int id) {
    if (!isBuildingId(id)) return 0;
    const int set = shell::playerProfile().build_need_res_gold[id];
    if (set > 0) return set;
    return shell::field(buildingValue(city::buildingNameFromIndex(id), "needres"), "gold").toInt();
}

int buildingPhoenixCost(int id) {
    if (!isBuildingId(id)) return 0;
    return shell::field(buildingValue(city::buildingNameFromIndex(id), "needres"), "phoenix")
        .toInt();
}

bool isOnSale(int id) {
    if (!isBuildingId(id)) return false;
    const shell::PlayerProfile& p = shell::playerProfile();
    // An upgrade is sold only over the building it upgrades: bought on its
    // own it would stand alone, and its first level, bought after it, would
    // add to the city with nothing new on the map.
    return p.is_build_open[id] && (city::buildingLevel(id) != 2 || p.is_map_build[id - 1]);
}

bool canAfford(int id) {
    const shell::PlayerProfile& p = shell::playerProfile();
    return buildingPrice(id) <= p.gold && buildingPhoenixCost(id) <= p.phoenix;
}

void refreshShop() {
    MapState& s = state();
    shell::PlayerProfile& p = shell::playerProfile();
    for (int i = 0; i < kShopSlots; ++i) {
        ShopSlot& slot = s.shopSlots[i];
        if (slot.holder) slot.holder->removeChildren(false);
        slot.shown = isOnSale(i);
        if (!slot.shown) continue;
        const int price = buildingPrice(i);
        // The first building of the campaign is always within reach after
        // the first level, with some gold to spare.
        if (i == kFirstBuilding && p.chapter == 0 && p.level_common == kTopUpLevel &&
            p.gold < price) {
            p.gold = price + kTopUpSpare;
            refreshGoldText();
        }
        slot.affordable = canAfford(i);
        if (slot.affordable) {
            add(slot.holder, slot.yesLook);
            add(slot.holder, slot.button);
        } else {
            add(slot.holder, slot.noLook);
        }
        add(slot.holder, slot.nameText);
        add(slot.holder, slot.priceText);
        if (slot.priceText) slot.priceText->setText(number(price));
        add(slot.holder, slot.icon);
        place(slot.holder, {slot.signX, slot.signY});
    }
}

void refreshGoldText() {
    MapNodes& n = state().nodes;
    const std::string gold = number(shell::playerProfile().gold);
    if (n.goldText) n.goldText->setText(gold);
    if (n.goldWarnText) n.goldWarnText->setText(gold);
}

void setGoldWarning(bool on) {
    MapNodes& n = state().nodes;
    if (on) {
        setFx(n.goldWarnMark, "a3_up_scroll_warn");
        setVisible(n.goldWarnMark, true);
        setFx(n.goldWarnText, "a3_up_text_warn");
        setVisible(n.goldWarnText, true);
        setVisible(n.goldText, false);
    } else {
        setVisible(n.goldWarnMark, false);
        setVisible(n.goldEmpty, false);
        setVisible(n.goldWarnText, false);
        setVisible(n.goldText, true);
    }
}

void onShopSlot(zest::Gui::Button* button) {
    MapState& s = state();
    for (int i = 0; i < kShopSlots; ++i) {
        const ShopSlot& slot = s.shopSlots[i];
        if (!slot.shown || !slot.affordable || slot.button.get() != button) continue;
        if (level_windows::isTipShowing(kTipBuildMill) ||
            level_windows::isTipShowing(kTipBuildAcademy))
            level_windows::A8_TIPS::beginClose();
        A3_BBWIN::hide();
        openBuyConfirm(i);
        return;
    }
}

void buyBuilding(int buildingId) {
    MapState& s = state();
    // The panels went out for the purchase: they come back after the build
    // time whatever happens.
    s.buildTimer.restart();
    // The shop offers only what the purchase accepts; a refusal (logged by
    // the building) counts nothing.
    const bool built = isBuildingId(buildingId) && city::buildingSlot(buildingId).build();
    refreshGoldText();
    refreshCoverTexts();
    refreshShop();
    if (!built) return;
    shell::writeGameplayLog((boost::format("*** BUY BUILDING: name = %1% ***") %
                             city::buildingNameFromIndex(buildingId))
                                .str());
    postChapterBuildMessage(true);
    s.infoHovers.hideAll();
    s.shopHovers.hideAll();
    shell::addSaturating(shell::playerProfile().stat_build_contract, 1);
    checkTrophy(shell::TrophyId::BuildingsBought, shell::TrophyContext::CityMap);
    level_windows::TipManager::offerTip(kTipStatus, level_windows::TipContextCityMap,
                                        level_windows::kNoTipPosition,
                                        level_windows::kNoTipPosition);
}

}  // namespace A3_MAP

namespace A3_BBWIN {

namespace {

using A3_MAP::BuyPopup;
using A3_MAP::ShopSlot;

BuyPopup& popup() { return A3_MAP::state().buyPopup; }
NodePtr& popupNode() { return A3_MAP::state().nodes.buildingPopup; }

// The big icons of what the building yields, food first, in the places for
// that many; the slots left over show nothing.
void addResourceIcons(BuyPopup& b, const city::BuildingSlot& building) {
    const int yields[kResourceCount] = {building.resFood, building.resDefence, building.resJoy};
    int count = 0;
    for (int r = 0; r < kResourceCount; ++r) count += yields[r] > 0;
    if (count == 0) return;
    int slot = 0;
    for (int r = 0; r < kResourceCount; ++r) {
        if (yields[r] <= 0) continue;
        b.resources[slot] = shell::createSceneNode(kBigIcons[r]);
        ++slot;
        place(b.resources[slot - 1],
              mapPoint((boost::format("bbwin_res_icon_pos_%1%_%2%") % count % slot).str()));
    }
    for (; slot < kResourceCount; ++slot) b.resources[slot] = shell::createSceneNode("noimage");
    for (const NodePtr& icon : b.resources) add(popupNode(), icon);
}

// One part of the price (`what`: "gold" or "phoenix"), in warning form when
// the player holds less than the building needs of it.
void addNeedPart(A3_MAP::PriceNeed& n, const char* what, int need, int held) {
    if (need > held) {
        n.text = shell::getTextNode((boost::format("nt_a3_bbwin_needw_%1%") % what).str());
        n.text->setFx("a3_bbwin_need_warning");
        n.marks[0] = shell::createSceneNode((boost::format("a3_bbwin_need_%1%_warn") % what).str());
        n.marks[1] =
            shell::createSceneNode((boost::format("a3_bbwin_need_%1%_warn2") % what).str());
    } else {
        n.text = shell::getTextNode((boost::format("nt_a3_bbwin_need_%1%") % what).str());
        n.marks[0] = shell::createSceneNode("empty");
        n.marks[1] = shell::createSceneNode("empty");
    }
    n.text->setText(number(need));
    add(popupNode(), n.marks[1]);
    add(popupNode(), n.text);
    add(popupNode(), n.marks[0]);
}

// Every part of the price: the gold beside the frame's coin and, for a
// building that costs phoenixes too, their number by a phoenix.
void addNeed(BuyPopup& b, int id) {
    const shell::PlayerProfile& p = shell::playerProfile();
    b.needs = {};
    addNeedPart(b.needs[A3_MAP::PriceGold], "gold", A3_MAP::buildingPrice(id), p.gold);
    const int phoenixes = A3_MAP::buildingPhoenixCost(id);
    if (phoenixes <= 0) return;
    add(popupNode(), shell::createSceneNode("a3_bbwin_need_phoenix_icon"));
    addNeedPart(b.needs[A3_MAP::PricePhoenix], "phoenix", phoenixes, p.phoenix);
}

}  // namespace

void create() {
    BuyPopup& b = popup();
    b = BuyPopup();
    popupNode() = shell::createSceneNode("a3_bbwin");
    b.goldFrame = shell::createSceneNode("a3_bbwin_win_gold");
    // Made with the popup but never shown: a phoenix price stands in the
    // gold frame beside the gold.
    b.phoenixFrame = shell::createSceneNode("a3_bbwin_win_phoenix");
    setFx(popupNode(), "nofx");
}

void update() {
    const A3_MAP::MapState& s = A3_MAP::state();
    for (int i = 0; i < kShopSlots; ++i) {
        const ShopSlot& slot = s.shopSlots[i];
        if (!slot.shown) continue;
        if (shell::isMouseInArea("a3_map", "buy", static_cast<int>(slot.signX),
                                 static_cast<int>(slot.signY))) {
            show(i);
            return;
        }
    }
    hide();
}

void show(int buildingId) {
    BuyPopup& b = popup();
    if (b.visible) {
        if (buildingId != b.current) hide();
        return;
    }
    if (!isBuildingId(buildingId) || !popupNode()) return;
    b.visible = true;
    b.current = buildingId;
    const std::string name = city::buildingNameFromIndex(buildingId);
    NodePtr& node = popupNode();
    place(node, shell::pointOf(buildingValue(name, "bbwin_pos")));
    node->removeChildren(false);
    add(node, b.goldFrame);
    node->setFx("a3_bbwin_app");

    b.picture = shell::createSceneNode("a32_icon_" + name);
    place(b.picture, mapPoint("bbwin_icon_pos"));
    add(node, b.picture);
    b.title = shell::getTextNode("nt_a3_bbwin_title");
    b.title->setText(text("builds", name));
    add(node, b.title);
    b.description = shell::getTextNode("nt_a3_bbwin_desc");
    b.description->setText(text("builds_desc", name));
    add(node, b.description);

    b.resources = {};
    addResourceIcons(b, city::buildingSlot(buildingId));
    addNeed(b, buildingId);
    A3_MAP::setGoldWarning(A3_MAP::buildingPrice(buildingId) > shell::playerProfile().gold);
    zest::playSound("bbwin_app", zest::kDefaultFade);
}

void hide() {
    BuyPopup& b = popup();
    if (!b.visible) return;
    setFx(popupNode(), "a3_bbwin_dis");
    b.visible = false;
    if (A3_MAP::buildingPrice(b.current) > shell::playerProfile().gold)
        A3_MAP::setGoldWarning(false);
}

}  // namespace A3_BBWIN
}  // namespace city_windows
