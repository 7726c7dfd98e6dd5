// What the field, the heroes, the task slots and the level's end award
// reaches the player through the timer panel: counters raised, texts flown
// in, and flights started towards the panel's counters, which the panel's
// update credits when they land.
#include <algorithm>
#include <boost/format.hpp>
#include <cmath>

#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "z_config.h"
#include "z_geometry.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_sound.h"

namespace level {
namespace G_INT_TIMER {

namespace {

// Fills the one number of a text format that load() read into the panel. Feeding a number to a
// format that has no place for it throws in boost, which is why the plain text is a normal outcome
// here and not an error.
std::string formatted(TextFormat f, int amount) {
    const std::string& fmt = panel().formats[f];
    try {
        return (boost::format(fmt) % amount).str();
    } catch (const boost::io::format_error&) {
        // A format without "%1%" shows as it is.
        return fmt;
    }
}

// The fly-ins swell as they fade: room for this much of their width is kept.
constexpr float kFlySwell = 1.5f;

// A centred text flown from near an edge starts far enough in that it stays
// on the screen as it swells.
float keptOnScreen(const zest::TextNode& text, float x) {
    const float screen = static_cast<float>(zest::engineConfig().screenWidth);
    // Half the width the text has at its largest. A text 200 wide at scale 1 gives 200 * 1.5 / 2 =
    // 150, so on a screen 1024 wide a start at x = 40 moves to 150 and one at 1000 moves to 874.
    // The absolute value keeps a mirrored text's negative scale from giving a negative width.
    const float half = text.getWidth() * std::fabs(text.getBase().hscale) * kFlySwell / 2;
    // A text wider than the screen starts at its middle. This also keeps the bounds of the clamp
    // below in order: its lower bound must not exceed its upper one.
    if (2 * half >= screen) return screen / 2;
    return std::clamp(x, half, screen - half);
}

// The text set on the template, a copy of it flown from (x, y); the key of
// the copy in the interface's pool, or -1.
int flyText(const zest::TextNodePtr& node, const std::string& text, const char* effect, float x,
            float y) {
    if (!node) return -1;
    // The text has to be set before the start is worked out, because keptOnScreen() measures the
    // width of the text the node holds now.
    node->setText(text);
    return interfaceEffects().playCloneMoving(node, effect, keptOnScreen(*node, x), y, 0, 0);
}

int flyFormat(const zest::TextNodePtr& node, TextFormat f, int amount, const char* effect, float x,
              float y) {
    return flyText(node, formatted(f, amount), effect, x, y);
}

Point boxPosition(float x, float y) {
    // The offset is cut to whole pixels towards zero, so 12.7 counts as 12 and -3.5 as -3, while a
    // fraction in x or y itself is kept.
    const Point d = interfacePoint("dpos_chest_prize_text");
    return Point{x + static_cast<float>(static_cast<int>(d.x)),
                 y + static_cast<float>(static_cast<int>(d.y))};
}

// The text of a task, box or monolith prize in the format of its source;
// other sources show none.
void prizeText(int source, TextFormat task, TextFormat box, TextFormat monolith, int amount,
               float x, float y) {
    // One template node serves task, box and monolith prizes alike. Only the format, the effect
    // and, for a box, the shifted start differ, so a new source needs a format of its own and a
    // branch here.
    const zest::TextNodePtr& t = panel().nodes.prizeText;
    if (source == kFromTask) {
        flyFormat(t, task, amount, "g_int_score_add_task", x, y);
    } else if (source == kFromBox) {
        const Point b = boxPosition(x, y);
        flyFormat(t, box, amount, "g_int_score_add_box", b.x, b.y);
    } else if (source == kFromMonolith) {
        flyFormat(t, monolith, amount, "g_int_score_add_monolith", x, y);
    }
}

// The first entry not in flight, or null when all are busy. The entry is not reserved: the caller
// has to set `busy` itself before anyone asks again.
GoldFlight* freeGoldFlight() {
    for (GoldFlight& f : panel().goldFlights)
        if (!f.busy) return &f;
    return nullptr;
}

TimeFlight* freeTimeFlight() {
    for (TimeFlight& f : panel().timeFlights)
        if (!f.busy) return &f;
    return nullptr;
}

struct GoldFlightKind {
    int source;
    const char* amountKey;
    const char* node;
    const char* effect;
    const char* sound;  // empty: none
};

// Flights whose node, effect and sound follow from the source alone. Gold from the field is left
// out because its node's name depends on the gem variant, and addGold() handles it apart.
const GoldFlightKind kGoldFlightKinds[] = {
    {kFromTile, "gold_tile", "g_int_gold_add_tile", "g_int_gold_add_tile", "g_tile_collect"},
    {kFromCoin, "gold_coin", "g_int_gold_add_coin", "g_int_gold_add_gf", ""},
    {kFromBunch, "gold_bunch", "g_int_gold_add_bunch", "g_int_gold_add_gf", ""},
    {kFromPhoenix, "gold_phoenix", "g_int_gold_add_phoenix", "g_int_gold_add_phoenix_gf",
     "g_phoenix_collect"},
};

const GoldFlightKind* goldFlightKind(int source) {
    for (const GoldFlightKind& k : kGoldFlightKinds)
        if (k.source == source) return &k;
    return nullptr;
}

// The time for a power level, read from the hero's `fire_num` table with the level as its index. A
// missing table at any step gives 0, so a flight can still start but carries no time.
int odysseusTime(int powerLevel) {
    zest::Lua::StackValue heroes = shell::gameConfigLua().global("g_heroes");
    if (!heroes.isTable()) return 0;
    zest::Lua::StackValue o = heroes["odysseus"];
    if (!o.isTable()) return 0;
    zest::Lua::StackValue fire = o["fire_num"];
    return fire.isTable() ? fire[powerLevel].toInt() : 0;
}

Point odysseusStart() {
    zest::Lua::StackValue heroes = shell::gameConfigLua().global("g_heroes");
    if (!heroes.isTable() || !heroes["odysseus"].isTable()) return Point();
    const zest::PointF v = zest::luaToVector(heroes["odysseus"]["pos_start"]);
    return Point{v.x, v.y};
}

}  // namespace

// How fast a flight runs, by its distance to the target: the first factor up to the near length,
// the second from the far length on, and a straight line between. With lengths 100 and 500 and
// factors 2 and 1, a distance of 300 gives 2 + (1 - 2) * 200 / 400 = 1.5.
float flightSpeedFactor(float x, float y, Point target) {
    const float len1 = static_cast<float>(interfaceNumber("tile_fly_pause_len", 1));
    const float len2 = static_cast<float>(interfaceNumber("tile_fly_pause_len", 2));
    const float k1 = static_cast<float>(interfaceNumber("tile_fly_pause_k", 1));
    const float k2 = static_cast<float>(interfaceNumber("tile_fly_pause_k", 2));
    const float d = static_cast<float>(zest::intDistanceF(x, y, target.x, target.y));
    // These two returns also guard the division below: with equal lengths one of them is taken for
    // every distance.
    if (d <= len1) return k1;
    if (d >= len2) return k2;
    return k1 + (k2 - k1) * (d - len1) / (len2 - len1);
}

// Goes from the pool's key to the slot, the node and its effect, and gives up quietly at the first
// one missing. A flight that failed to start and has the key -1 can therefore be passed in
// unchecked.
void speedUpFlight(int key, float k) {
    if (key < 0) return;
    const int slot = interfaceEffects().slotOfKey(key);
    if (slot < 0) return;
    zest::NodePtr node = interfaceEffects().nodeAt(slot);
    if (!node) return;
    if (zest::FxPtr fx = node->getFx()) fx->setPause(100000, k);
}

// The score is raised at once and does not wait for the text, which is only for show: an amount
// from a source without a text still counts.
void addScore(int source, int amount, float x, float y) {
    panel().levelScore += amount;
    const Nodes& n = panel().nodes;
    if (source == kFromField)
        flyFormat(n.fieldScoreText, kScoreField, amount, "g_int_score_add_gamefield", x - 6,
                  y - 12);
    else
        prizeText(source, kScoreTask, kScoreBox, kScoreMonolith, amount, x, y);
}

// Shows the coins text only. No counter is raised here, so the caller has to pay the coins itself.
void showPrizeText(int source, int amount, float x, float y, int) {
    prizeText(source, kCoinsTask, kCoinsBox, kCoinsMonolith, amount, x, y);
}

void addCombo(int combo, float x, float y) {
    flyFormat(panel().nodes.comboText, kCombo, combo, "g_int_add_combo", x, y + 12);
    // The sound grows with the combo and stays at the third: a combo of 2 plays g_combo_1, 4 plays
    // g_combo_3, and so does 9.
    zest::playSound((boost::format("g_combo_%1%") % std::min(combo - 1, 3)).str(),
                    zest::kDefaultFade);
}

// People of every source join the level's count, but only those from a task are also noted as
// credited by the panel and get a text.
void addPeople(int source, int amount, float x, float y) {
    levelContext().levelMen += amount;
    if (source != kPeopleFromTask) return;
    panel().peopleCredited += amount;
    flyFormat(panel().nodes.prizeText, kManTask, amount, "g_int_score_add_task", x, y);
}

// The level's end awards go straight to the profile, by an addition that stops at the limit
// instead of overflowing, and not through `levelGold`. The switch only keeps the sum of each kind
// apart, so an unknown kind is still paid.
void addLevelPrize(int kind, int amount, float x, float y, int) {
    Panel& p = panel();
    shell::addSaturating(shell::playerProfile().gold, amount);
    LevelStats::addGold(amount);
    switch (kind) {
        case kPrizeRank:
            p.rankGold += amount;
            p.finalRank = p.rank;
            break;
        case kPrizeBonusTime:
            p.bonusTimeGold += amount;
            // The count pays step after step at the top of the falling
            // liquid: the newest payment's text takes the place of the last.
            if (p.bonusTimeTextKey >= 0) interfaceEffects().remove(p.bonusTimeTextKey);
            // The key is kept so that the next payment can remove this text. It is -1 when no text
            // was shown, which the check above takes as nothing to remove.
            p.bonusTimeTextKey = flyFormat(p.nodes.bonusTimeText, kScoreBonusTime, amount,
                                           "g_int_score_add_bonustime", x + 20, y);
            break;
        case kPrizeScore:
            p.scorePrizeGold += amount;
            break;
        case kPrizeChests:
            p.chestPrizeGold += amount;
            break;
        default:
            break;
    }
}

// Gold comes in two ways. Box, task and monolith gold uses `amount` and is credited here. The
// other sources ignore `amount`, read their worth from the configuration and start a flight that
// carries it to the gold counter.
void addGold(int source, int amount, float x, float y, int variant) {
    Panel& p = panel();
    // Task, box and monolith gold takes no flight: it is credited even when
    // every flight entry is busy.
    if (source == kFromBox || source == kFromTask || source == kFromMonolith) {
        p.levelGold += amount;
        LevelStats::addGold(amount);
        prizeText(source, kGoldTask, kGoldBox, kGoldMonolith, amount, x, y);
        return;
    }
    // The source is checked before an entry is taken, so an unknown one leaves the flights as they
    // were. Past this point `kind` is null only for gold from the field.
    const GoldFlightKind* kind = goldFlightKind(source);
    if (!kind && source != kFromField) {
        ZLOGF(zest::kLogWarning, boost::format("gold of unknown source %1% not credited") % source);
        return;
    }
    GoldFlight* f = freeGoldFlight();
    // With every entry busy nothing is started, counted in the statistics or played.
    if (!f) return;
    *f = GoldFlight();
    // The entry was just reset, so nothing of its last flight remains. For a gem, render() draws
    // the node only while `landingState` is 0.
    f->busy = true;
    f->source = source;
    if (source == kFromField) {
        f->amount = static_cast<int>(interfaceNumber("gold_gem"));
        f->gemNode = zest::createNode((boost::format("g_int_gold_add_gem_%1%") % variant).str());
        f->gemNode->setFx("g_int_gold_add_gem_gf_start");
        if (zest::FxPtr fx = f->gemNode->getFx()) fx->startWithEnd(x, y, p.goldPos.x, p.goldPos.y);
        zest::playSound("g_gem_collect", zest::kDefaultFade);
    } else {
        f->amount = static_cast<int>(interfaceNumber(kind->amountKey));
        f->flightKey =
            interfaceEffects().playMoving(kind->node, kind->effect, x, y, p.goldPos.x, p.goldPos.y);
        speedUpFlight(f->flightKey, flightSpeedFactor(x, y, p.goldPos));
        if (*kind->sound) zest::playSound(kind->sound, zest::kDefaultFade);
    }
    // The statistics count the gold when the flight starts, while `levelGold` is not touched here.
    LevelStats::addGold(f->amount);
    p.flightsBusy = true;
}

// Hands the time to the panel as an amount still to be added instead of raising `remaining`
// itself. Puzzle levels count turns and take no time.
void addTime(int ms) {
    Panel& p = panel();
    if (isPuzzleLevel()) return;
    p.timeAdding = true;
    p.timeAddAmount = static_cast<float>(ms);
    p.flightsBusy = true;
    Nodes& n = p.nodes;
    // The time is already noted above, so a panel without nodes still gets it and only the show is
    // left out.
    if (!n.main) return;
    // Whole seconds are shown: 15500 ms reads as 15. If the text is no valid format, the
    // assignment never happens and the text stays as it was read.
    std::string text = commonText("time_add");
    try {
        text = (boost::format(text) % (ms / 1000)).str();
    } catch (const boost::io::format_error&) {
    }
    n.timeAddText->setText(text);
    n.timeAddText->setFx("nt_g_int_time_add");
    interfaceTexts().addClone(n.timeAddText);
    n.timeAddGlow = zest::createNode("g_int_timer_time_add2");
    n.timeAddHolder->addChild(n.timeAddGlow, true);
    n.timeAddHolder->setFx("g_int_timer_time_add_time");
    p.timeAddPulse = true;
    zest::playSound("g_timer_add_time", zest::kDefaultFade);
}

// What `amount` means depends on the source: milliseconds for a task, box or monolith, the power
// level for Odysseus, and nothing for a field element, whose time comes from the configuration.
void addTimeFromField(int source, int amount, float x, float y, int) {
    Panel& p = panel();
    if (isPuzzleLevel()) return;
    if (source == kTimeTask || source == kTimeBox || source == kTimeMonolith) {
        addTime(amount);
        const zest::TextNodePtr& t = p.nodes.prizeText;
        const int seconds = amount / 1000;
        if (source == kTimeTask) {
            flyFormat(t, kTimeTask_, seconds, "g_int_score_add_task", x, y);
        } else if (source == kTimeBox) {
            const Point b = boxPosition(x, y);
            flyFormat(t, kTimeBox_, seconds, "g_int_score_add_box", b.x, b.y);
        } else {
            flyFormat(t, kTimeMonolith_, seconds, "g_int_score_add_monolith", x, y);
        }
        return;
    }
    if (source != kTimeOdysseus && source != kTimeElement) {
        ZLOGF(zest::kLogWarning, boost::format("time of unknown source %1% not credited") % source);
        return;
    }
    TimeFlight* f = freeTimeFlight();
    if (!f) return;
    f->busy = true;
    f->source = source;
    if (source == kTimeOdysseus) {
        // This flight starts from the hero's configured place, so x and y are not used, and it
        // keeps its effect's own speed.
        f->amount = odysseusTime(amount);
        const Point start = odysseusStart();
        f->flightKey =
            interfaceEffects().playMoving("g_hero_odysseus_fire_fly", "g_hero_odysseus_fire_fly",
                                          start.x, start.y, p.timePos.x, p.timePos.y);
    } else {
        f->amount = static_cast<int>(interfaceNumber("time_gamefield"));
        f->flightKey = interfaceEffects().playMoving("g_int_time_add_other", "g_int_add_time_gf", x,
                                                     y, p.timePos.x, p.timePos.y);
        speedUpFlight(f->flightKey, flightSpeedFactor(x, y, p.timePos));
    }
    p.flightsBusy = true;
}

void advancePuzzleTurn() {
    Panel& p = panel();
    zest::playSound("g_puzzle_turn", zest::kDefaultFade);
    // Held at 0, so a call with no turns left still runs the branch for the last turn; the cheat
    // in input() relies on this. The bar's new height is cut to a whole number: a height of 200
    // with 7 of 30 turns left gives 1400 / 30 = 46.
    p.turnsLeft = std::max(p.turnsLeft - 1, 0);
    // Without turns at the start there is no share to show: the bar empties.
    p.turnBarTarget =
        p.totalTurns > 0 ? static_cast<float>(p.timerHeight * p.turnsLeft / p.totalTurns) : 0.0f;
    refreshRank();
    if (p.turnsLeft == 0) {
        p.turnOutTimer.start(200);
        levelContext().levelRunning = false;
    }
    interfaceEffects().play("g_int_puzzle_turn", "");
}

// The phoenixes are counted before the check for nodes, so a panel without nodes still gets them.
// There is no flight: the icon and the number just play their effects.
void addPhoenixPrize(int, int amount, float, float, int) {
    Panel& p = panel();
    p.levelPhoenix += amount;
    if (!p.nodes.main) return;
    p.nodes.phoenixIcon->setFx("g_int_icon_phoenix_add");
    p.nodes.phoenixText->setFx("g_int_text_phoenix_add");
}

}  // namespace G_INT_TIMER
}  // namespace level
