/*
 * Holds the state of the timer panel and turns it into a picture: a column of liquid whose height
 * is the share of time or turns left, with rank marks, counters and warning effects around it.
 * load() reads the configuration and the level's entry, builds the node tree and has to run before
 * the rest is of use. After that, other code changes the one shared panel state, and render()
 * works out the column's height from it on each call. The level's mode decides the path nearly
 * everywhere: puzzle levels count turns, the others count milliseconds, and only ranked ones have
 * rank marks. The start, the end count and the hiding at the level's end share one step counter,
 * so starting one of them resets the step of another.
 */
#include "level/timer_panel.h"

#include <algorithm>
#include <boost/format.hpp>

#include "level/level_context.h"
#include "level/menu_panels.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/typed_lookups.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_readers.h"

namespace level {
namespace G_INT_TIMER {

namespace {
shell::ModuleState<Panel> g_panel;
}  // namespace

// The one panel that all functions of this namespace work on, here and in the awards code. A
// reference to it sees their changes at once.
Panel& panel() { return *g_panel; }

// The order matters: load() stores the text of key i in `formats[i]`, and formatted() picks it by
// its TextFormat value. A key added or moved here needs the same change in that enum.
const char* const kFormatKeys[kFormatCount] = {
    "score_famefield", "score_task", "score_box",     "score_monolith",
    "score_bonustime", "coins_task", "coins_box",     "coins_monolith",
    "gold_task",       "gold_box",   "gold_monolith", "man_task",
    "time_task",       "time_box",   "time_monolith", "combo"};

namespace {

using zest::Lua::StackValue;

StackValue interfaceTable() { return shell::gameConfigLua().global("g_interface"); }

// If the table of levels is missing, the value that is no table is returned as it is, and
// entryNumber() then reads 0 for each key.
StackValue levelTimerEntry() {
    StackValue t = shell::gameConfigLua().global("levels_timer");
    if (!t.isTable()) return t;
    return t[levelContext().levelName];
}

// Reads a plain number with index 0, or one element of a list with an index from 1 up, as Lua
// counts. A missing entry or list gives 0, so callers that divide by the result have to check it.
double entryNumber(const StackValue& entry, const char* key, int index = 0) {
    if (!entry.isTable()) return 0;
    StackValue v = entry[key];
    if (index > 0) return v.isTable() ? v[index].toNumber() : 0;
    return v.toNumber();
}

}  // namespace

// Reads the engine's script state and not the game configuration, which is a separate one. A
// missing table gives an empty text.
std::string commonText(const char* key) {
    StackValue texts = zest::Lua::State::instance().global("texts");
    if (!texts.isTable()) return std::string();
    StackValue common = texts["g_int_common"];
    if (!common.isTable()) return std::string();
    return zest::luaToString(common[key]);
}

namespace {

// A counting step that never reaches its counter's zero would count for
// ever: 0 or less counts as 1.
int countingStep(const char* key) {
    // The number is cut to a whole one before the check, so a step of 0.5 becomes 0 and is
    // replaced by 1 as well.
    const int step = static_cast<int>(interfaceNumber(key));
    if (step >= 1) return step;
    ZLOGF(zest::kLogWarning,
          boost::format("g_interface.%1% is %2%: counting by 1 instead") % key % step);
    return 1;
}

// Keeps the count between 0 and the size of the bubble array, which loadBubbles() and attachTree()
// index without a check of their own. Too many are logged; a negative count quietly becomes 0.
int bubbleCountOf(int configured) {
    if (configured > kMaxBubbles) {
        ZLOGF(zest::kLogWarning, boost::format("g_interface.num_timer_bubbles is %1%: %2% used") %
                                     configured % kMaxBubbles);
        return kMaxBubbles;
    }
    return std::max(configured, 0);
}

void loadNodes() {
    Nodes& n = panel().nodes;
    // Lets go of the nodes of an earlier load first, so none of them can end up in the new tree.
    n = Nodes();
    n.main = zest::createNode("g_int_timer_main");
    n.back = zest::createNode("g_int_timer_back");
    n.glass1 = zest::createNode("g_int_timer_glass_1");
    n.glass2 = zest::createNode("g_int_timer_glass_2");
    n.masterSeparator = zest::createNode("g_int_timer_separator");
    n.expertSeparator = zest::createNode("g_int_timer_separator");
    n.fillBack = zest::createNode("g_int_timer_fill_back");
    n.fill = shell::getImageNode("g_int_timer_fill_active");
    n.fillHolder = zest::createNode("noimage");
    // The fill sits in a holder of its own so that an effect can act on the holder while render()
    // sets the position and colour of the fill itself.
    n.fillHolder->addChild(n.fill, false);
    n.warningFill = shell::getImageNode("g_int_timer_fill_warning");
    n.warningLight = zest::createNode("g_int_timer_warning_light");
    n.puzzleCover = zest::createNode("g_int_puzzle_cover");
    n.fillTop = zest::createNode("g_int_timer_fill_up");
    n.fillTop2 = zest::createNode("g_int_timer_fill_up2");
    n.rankEmpty = zest::createNode("g_int_timer_rank_empty");
    n.turnsText = shell::getTextNode("nt_g_int_timer_rank_puzzle");
    for (int i = 0; i < 3; ++i)
        n.rankBadges[i] = zest::createNode((boost::format("g_int_timer_rank_%1%") % (i + 1)).str());
    n.spareIcon = zest::createNode("empty");
    n.goldIcon = zest::createNode("empty");
    n.phoenixIcon = zest::createNode("noimage");
    n.scoreText = shell::getTextNode("nt_g_int_score");
    n.goldText = shell::getTextNode("nt_g_int_gold");
    n.phoenixText = shell::getTextNode("nt_g_int_phoenix");
    n.timeAddText = shell::getTextNode("nt_g_int_time_add");
    n.bubbleBurst = shell::getParticleNode("g_int_timer_bubble_explode");
    n.steam = shell::getParticleNode("g_timer_steam");
    n.bubbleStream = shell::getParticleNode("g_timer_bubble");
    n.bubbleStream2 = shell::getParticleNode("g_timer_bubble2");
    // These four texts are templates for flyText(), which sets the text and flies a copy. They are
    // not part of the tree that attachTree() builds, so they are not drawn in the panel.
    n.fieldScoreText = shell::getTextNode("nt_g_int_score_gamefield");
    n.prizeText = shell::getTextNode("nt_g_int_task_prize");
    n.comboText = shell::getTextNode("nt_g_int_combo");
    n.bonusTimeText = shell::getTextNode("nt_g_int_score_bonustime");
    n.failed = zest::createNode("g_int_timer_failed");
    n.failed1 = zest::createNode("g_int_timer_failed_1");
    n.failed2 = zest::createNode("g_int_timer_failed_2");
    n.timeAddHolder = zest::createNode("g_int_timer_time_add");
    n.timeAddGlow = zest::createNode("g_int_timer_time_add2");
}

void loadBubbles(const StackValue& gi) {
    Panel& p = panel();
    p.bubbleCount = bubbleCountOf(static_cast<int>(entryNumber(gi, "num_timer_bubbles")));
    p.bubbleDelayMin = static_cast<int>(entryNumber(gi, "timer_bubbles_time", 1));
    p.bubbleDelayMax = static_cast<int>(entryNumber(gi, "timer_bubbles_time", 2));
    // The first delay is drawn at random here, so the first bubble does not come at the same
    // moment in every level.
    p.nextBubbleDelay = zest::randomInRange(p.bubbleDelayMin, p.bubbleDelayMax);
    p.bubbleClock = 0;
    p.bubbleXMin = static_cast<int>(entryNumber(gi, "bubble_start_x", 1));
    p.bubbleXMax = static_cast<int>(entryNumber(gi, "bubble_start_x", 2));
    p.bubbleStartY = static_cast<int>(entryNumber(gi, "bubble_start_y"));
    p.bubbleEndY = static_cast<int>(entryNumber(gi, "bubble_end_y"));
    for (int i = 0; i < p.bubbleCount; ++i) {
        p.nodes.bubbles[i] =
            zest::createNode((boost::format("g_int_timer_bubble_%1%") % (i + 1)).str());
        // Bubbles are part of the tree from the start but stay hidden until they are needed.
        p.nodes.bubbles[i]->setVisible(false);
    }
    p.nodes.bubbleBurst->stopParticles(false);
}

// The drawn tree, in its drawing order.
void attachTree() {
    // Needs loadNodes() and loadBubbles() to have run: it adds the nodes they made and counts on
    // `bubbleCount`. The bubbles come after the fill and before the glass, so they appear in the
    // liquid and behind the glass.
    Nodes& n = panel().nodes;
    const zest::NodePtr& m = n.main;
    for (const zest::NodePtr& c : {n.fillBack, n.warningLight, n.fillHolder, zest::NodePtr(n.steam),
                                   zest::NodePtr(n.warningFill)})
        m->addChild(c, true);
    for (int i = 0; i < panel().bubbleCount; ++i) m->addChild(n.bubbles[i], true);
    for (const zest::NodePtr& c : {zest::NodePtr(n.bubbleStream),
                                   n.fillTop,
                                   n.fillTop2,
                                   zest::NodePtr(n.bubbleStream2),
                                   zest::NodePtr(n.bubbleBurst),
                                   n.glass2,
                                   n.failed,
                                   n.timeAddHolder,
                                   n.glass1,
                                   n.masterSeparator,
                                   n.expertSeparator,
                                   n.back,
                                   n.rankEmpty,
                                   n.puzzleCover,
                                   zest::NodePtr(n.turnsText),
                                   n.rankBadges[0],
                                   n.rankBadges[1],
                                   n.rankBadges[2],
                                   n.spareIcon,
                                   n.goldIcon,
                                   zest::NodePtr(n.scoreText),
                                   zest::NodePtr(n.goldText)})
        m->addChild(c, true);
}

void initialLook() {
    Nodes& n = panel().nodes;
    // Fully transparent until a warning runs; render() then gives it the alpha of the pulse.
    n.warningFill->setColor(zest::Color(0, 0, 0, 0));
    n.fillHolder->setFx("noalpha");
    n.warningLight->setVisible(false);
    for (const auto& ps : {n.steam, n.bubbleStream, n.bubbleStream2}) ps->stopParticles(false);
    // Hidden for every mode. placeSeparator() shows them again in a ranked level, so this has to
    // run before it.
    n.masterSeparator->setVisible(false);
    n.expertSeparator->setVisible(false);
}

// A missing or zero level time would divide every share of the fill, the
// clock and the turn bar by zero: such a level runs one turn or 1 ms.
int levelTime(const StackValue& entry, const StackValue& gi) {
    // The entry holds seconds, or turns in a puzzle level. Ranked levels are scaled by the factor
    // for the player's difficulty, whose list starts at 1: an entry of 90 with a factor of 1.5
    // gives 135000 ms. A missing factor reads as 0 and ends in the fallback below.
    double t = entryNumber(entry, "ttime");
    if (!isPuzzleLevel()) t *= 1000;
    int ttime = static_cast<int>(t);
    if (isRankedLevel()) {
        const int dif = shell::playerProfile().dif;
        const float product = static_cast<float>(entryNumber(gi, "dif", dif + 1) * ttime);
        ttime = static_cast<int>(product);
    }
    if (ttime > 0) return ttime;
    ZLOGF(zest::kLogError, boost::format("level [%1%] has a level time of %2%: 1 used") %
                               levelContext().levelName % ttime);
    return 1;
}

void placeSeparator(const zest::NodePtr& node, Point& pos, int per) {
    const int h = panel().timerHeight;
    // The mark stands at the height the liquid has when `per` percent of the time is left: a
    // height of 300 and 70 percent move it 300 - 210 = 90 down from the top. `pos` is the panel's
    // own stored point and is moved with it, so a second call without reading the point again
    // would shift the mark twice.
    pos.y += static_cast<float>(h - h * per / 100);
    node->setVisible(true);
    node->setPosition(pos.x, pos.y);
    node->setFx("noalpha");
}

}  // namespace

// The mode's name decides here. A mode that is neither puzzle nor ranked, such as "bonus", runs on
// time but has no rank marks or rank prizes.
bool isPuzzleLevel() { return levelContext().levelModeName == "puzzle"; }
bool isRankedLevel() {
    return levelContext().levelModeName == "normal" || levelContext().levelModeName == "med";
}

double interfaceNumber(const char* key, int index) {
    return entryNumber(interfaceTable(), key, index);
}

Point interfacePoint(const char* key) {
    StackValue gi = interfaceTable();
    if (!gi.isTable()) return Point();
    const zest::PointF v = zest::luaToVector(gi[key]);
    return Point{v.x, v.y};
}

void showNumber(const zest::TextNodePtr& node, int n) {
    if (node) node->setText((boost::format("%1%") % n).str());
}

// A rank outside 0 to 2 pays nothing. That includes -1, which refreshRank() shows as the empty
// badge.
int rankPrizeGold(int r) { return r >= 0 && r <= 2 ? panel().rankPrizeGold[r] : 0; }

void load() {
    shell::assignFresh(panel());
    Panel& p = panel();
    StackValue gi = interfaceTable();
    StackValue entry = levelTimerEntry();

    // The order of these four calls is fixed: the bubbles go into the node set made first, the
    // tree needs both, and the starting look hides what the mode may show again further down.
    loadNodes();
    loadBubbles(gi);
    attachTree();
    initialLook();
    for (int i = 0; i < kFormatCount; ++i) p.formats[i] = commonText(kFormatKeys[i]);

    p.loaded = true;
    // At least 1, which render() and the rates below rely on when they divide by it.
    p.ttime = levelTime(entry, gi);
    p.remaining = static_cast<float>(p.ttime);
    // The same number serves as the turns of a puzzle level and as the milliseconds of the others;
    // the mode decides which of the two is used.
    p.totalTurns = p.turnsLeft = p.ttime;

    p.masterSeparatorPos = interfacePoint("timer_mastertime_init_pos");
    p.expertSeparatorPos = interfacePoint("timer_experttime_init_pos");
    p.backPos = interfacePoint("timer_back_pos");
    p.warningTime = static_cast<int>(entryNumber(gi, "timer_warning_time"));
    p.timerHeight = static_cast<int>(entryNumber(gi, "timer_height"));
    p.fillHeight = static_cast<float>(p.timerHeight);
    p.darkK = static_cast<float>(entryNumber(gi, "fill_active_dark_k"));
    p.darkPer = static_cast<float>(entryNumber(gi, "fill_active_dark_per"));
    const double riseTime = entryNumber(gi, "timer_rise_time");
    // How much level time the rising column gains per unit of rise time: 60000 ms over 1500 gives
    // 40. Without a rise time the rate is 0 instead of a division by zero.
    p.riseRate = riseTime > 0 ? static_cast<float>(p.ttime / riseTime) : 0.0f;
    p.warningSoundPeriod = static_cast<int>(entryNumber(gi, "timer_warning_sound_time"));

    if (isRankedLevel()) {
        p.masterPer = static_cast<int>(entryNumber(entry, "rank_master_per"));
        p.expertPer = static_cast<int>(entryNumber(entry, "rank_expert_per"));
        // The time that must be left for the rank, so 60 percent of 90000 ms is 54000. The product
        // is taken in a wider type because percent times milliseconds can pass the range of an int
        // in a long level.
        p.masterThreshold = static_cast<int>(static_cast<long long>(p.masterPer) * p.ttime / 100);
        p.expertThreshold = static_cast<int>(static_cast<long long>(p.expertPer) * p.ttime / 100);
        p.masterSeparatorUsed = p.expertSeparatorUsed = true;
        p.rank = 0;
        for (int i = 0; i < 3; ++i)
            p.rankPrizeGold[i] = static_cast<int>(entryNumber(entry, "rank_prize_gold", i + 1));
        p.nodes.puzzleCover->setVisible(false);
    } else if (isPuzzleLevel()) {
        p.turnBarHeight = p.turnBarTarget = static_cast<float>(p.timerHeight);
        p.turnBarStepTime = static_cast<int>(entryNumber(gi, "timer_puzzle_time"));
    } else {
        p.nodes.puzzleCover->setVisible(false);
    }
    if (p.masterSeparatorUsed)
        placeSeparator(p.nodes.masterSeparator, p.masterSeparatorPos, p.masterPer);
    if (p.expertSeparatorUsed)
        placeSeparator(p.nodes.expertSeparator, p.expertSeparatorPos, p.expertPer);

    p.warningNoticeShown = levelContext().levelModeName == "bonus";

    p.greenPer = static_cast<int>(entryNumber(gi, "timer_green_per"));
    p.redPer = static_cast<int>(entryNumber(gi, "timer_red_per"));
    p.greenMult = static_cast<float>(entryNumber(gi, "timer_green_mult"));
    p.redMult = static_cast<float>(entryNumber(gi, "timer_red_mult"));
    p.scorePos = interfacePoint("timer_pos_score");
    p.goldPos = interfacePoint("timer_pos_gold");
    p.phoenixPos = interfacePoint("timer_pos_phoenix");
    p.timePos = interfacePoint("timer_pos_time");
    p.timeAddRate = static_cast<float>(entryNumber(gi, "timer_add_time_k"));

    // Has to come after the rank and the turns are set, since it shows whichever of them the mode
    // uses.
    refreshRank();

    // Score and gold start at 0, while the phoenix number starts from what the profile already
    // holds.
    showNumber(p.nodes.scoreText, 0);
    showNumber(p.nodes.goldText, 0);
    showNumber(p.nodes.phoenixText, shell::playerProfile().phoenix);

    p.scoreStepTime = static_cast<int>(entryNumber(gi, "need_num_score_time"));
    p.scoreStep = countingStep("need_num_score_d");
    p.goldStepTime = static_cast<int>(entryNumber(gi, "need_num_gold_time"));
    p.goldStep = countingStep("need_num_gold_d");
    p.phoenixStepTime = static_cast<int>(entryNumber(gi, "need_num_phoenix_time"));
    p.phoenixStep = countingStep("need_num_phoenix_d");

    const int dif = shell::playerProfile().dif;
    // Difficulties 0 to 2 pick elements 1 to 3 of the list; a value outside that range takes the
    // middle one.
    p.bonusTimeStep =
        static_cast<float>(entryNumber(gi, "bonus_time_score", dif >= 0 && dif <= 2 ? dif + 1 : 2));
    p.bonusStepGold = static_cast<int>(entryNumber(gi, "bonus_time_score_d"));
    p.bonusNominalTime = static_cast<float>(entryNumber(gi, "bonus_nominal_time"));

    refreshBusy();
}

void render() {
    Panel& p = panel();
    Nodes& n = p.nodes;
    // Gems still on their way are drawn first, and so behind the panel.
    for (const GoldFlight& f : p.goldFlights)
        if (f.busy && f.source == kFromField && f.landingState == 0 && f.gemNode)
            zest::drawNode(f.gemNode);
    if (p.loaded && n.main) {
        const float height = static_cast<float>(p.timerHeight);
        float pct = 0;
        if (isPuzzleLevel()) {
            p.fillHeight = p.turnBarHeight;
        } else {
            // The column shows the time left, except while it rises at the start and, in a ranked
            // level, during the end count, when it follows `risenTime` or `timeToCount`. Rising
            // wins if both apply.
            float v = p.remaining;
            if (p.rising)
                v = p.risenTime;
            else if (p.endCountShown && isRankedLevel())
                v = p.timeToCount;
            // With 45000 of 90000 ms this is 50, and a height of 300 gives a column of 150.
            pct = v * 100 / static_cast<float>(p.ttime);
            p.fillHeight = height * pct * 0.01f;
        }
        // Drawn at least 2 high and never higher than the panel, even when added time lifts the
        // share above 100 percent. The column shrinks by moving down: at 150 of 300 it starts 150
        // below the panel's top.
        const float h = std::max(std::min(p.fillHeight, height), 2.0f);
        const float fillY = p.backPos.y + height - h;
        n.fill->setPosition(p.backPos.x, fillY);
        if (!isPuzzleLevel()) {
            if (!p.rising && pct < p.darkPer && p.darkPer > 0) {
                // Darkens the liquid as it runs low, without a jump at the limit. With a strength
                // of 0.4 and a limit of 50 percent, 50 gives 1, 25 gives 0.8 and 0 gives 0.6. The
                // check for a limit above 0 guards the division.
                const float c = 1 - (p.darkK - pct * p.darkK / p.darkPer);
                n.fill->setColor(zest::Color(c, c, c, 1));
            }
            if (p.warningOn) {
                n.warningFill->setPosition(p.backPos.x, fillY);
                const zest::Color pulse = p.warningPulse.getColor();
                n.warningLight->setColor(pulse);
                // Only the alpha of the pulse is used here, so the warning picture fades in and
                // out in its own colours, while the light above takes the whole colour.
                n.warningFill->setColor(zest::Color(1, 1, 1, pulse.a));
                n.steam->setPosition(p.backPos.x + 18, fillY + 4);
                n.bubbleStream2->setPosition(p.backPos.x + 18, fillY + 4);
                // Y grows downwards, so the larger value keeps the stream's start from rising
                // above 287 when the column is high.
                n.bubbleStream->setPosition(p.backPos.x + 18, std::max(fillY + 70, 287.0f));
            }
        }
        n.fillTop->setPosition(p.backPos.x, fillY);
        n.fillTop2->setPosition(p.backPos.x + 16, fillY + 2);
    }
    if (n.main) zest::drawNode(n.main);
}

// Call this after each change of the rank or the turns, as the display does not follow them by
// itself. A puzzle level shows the number of turns and hides all badges; otherwise the badge of
// the current rank appears, or the empty one for -1.
void refreshRank() {
    Nodes& n = panel().nodes;
    if (!n.main) return;
    if (isPuzzleLevel()) {
        n.turnsText->setFx("nofx");
        showNumber(n.turnsText, std::max(panel().turnsLeft, 0));
        n.rankEmpty->setFx("noalpha");
        for (const zest::NodePtr& b : n.rankBadges) b->setFx("noalpha");
        return;
    }
    n.turnsText->setFx("noalpha");
    n.rankEmpty->setFx(panel().rank == -1 ? "g_int_rank_change_text_app" : "noalpha");
    for (int i = 0; i < 3; ++i)
        n.rankBadges[i]->setFx(i == panel().rank ? "g_int_rank_change_text_app" : "noalpha");
}

void show() {
    if (panel().nodes.main) panel().nodes.main->setFx("g_int_timer_show");
}
void hide() {
    if (panel().nodes.main) panel().nodes.main->setFx("g_int_timer_hide");
}

void startShow() {
    show();
    panel().phaseStep = 0;
    panel().startShowRunning = true;
}

void showFailed() {
    Nodes& n = panel().nodes;
    if (!n.main) return;
    // The two parts join the tree only now, so a level that does not fail never draws them.
    n.failed->addChild(n.failed1, true);
    n.failed->addChild(n.failed2, true);
    n.failed->setFx("g_int_timer_failed");
    n.glass2->setVisible(false);
}

void levelEndHide() {
    panel().levelEndHideRunning = true;
    panel().phaseStep = 0;
    panel().phaseTimer.start(0);
}

void startEndCount() {
    Panel& p = panel();
    p.endCountRunning = true;
    p.endCountShown = true;
    p.phaseStep = 0;
    p.fastCount = false;
    // The count works on a copy, so `remaining` keeps the time the level ended with. render()
    // shows this copy in a ranked level, and the column falls as it is counted down.
    p.timeToCount = p.remaining;
    p.countedTime = 0;
    p.paidTime = 0;
    p.paidSteps = 0;
    // Forgets the text of an earlier count. addLevelPrize() would otherwise remove whatever the
    // old key stands for at the first payment.
    p.bonusTimeTextKey = -1;
    p.timeUsed = static_cast<int>(static_cast<float>(p.ttime) - p.remaining);
    p.timeLeft = static_cast<int>(p.remaining);
    // Set so that the whole count takes the nominal time however much is left: 45000 ms over 3000
    // gives a rate of 15. Without a nominal time the rate stays as it was.
    if (isRankedLevel() && p.bonusNominalTime > 0) p.countRate = p.timeToCount / p.bonusNominalTime;
    p.phaseTimer.start(1000);
}

// True only in step 1. The running flag is needed as well, because the step counter is shared with
// the show and hide sequences.
bool endCountDone() { return panel().endCountRunning && panel().phaseStep == 1; }

void startClock() { panel().clockRunning = true; }
void stopClock() { panel().clockRunning = false; }

// What one cheat chord adds to or takes from the clock (ms), the gold and
// the score.
constexpr int kCheatTimeStep = 30000;
constexpr int kCheatAmountStep = 1000;

void input() {
    using shell::debugChord;
    Panel& p = panel();
    // Nothing below runs unless cheats are switched on and the interface is visible.
    if (G_INT_VIEW::panel().interfaceHidden || !shell::debugFlags().is_cheats) return;
    const std::string& m = levelContext().levelModeName;
    const bool timed = !isPuzzleLevel();
    if (m == "bonus" && debugChord(shell::keyA, shell::keyArrowRight)) {
        p.clockRunning = true;
        p.remaining = 0;
    }
    if (timed && debugChord(shell::keyA, shell::keyArrowLeft)) {
        p.clockRunning = true;
        p.remaining = 0;
    }
    if (timed && debugChord(shell::keyT, shell::keyArrowLeft)) {
        p.clockRunning = true;
        p.remaining -= kCheatTimeStep;
    }
    if (timed && debugChord(shell::keyT, shell::keyArrowRight)) {
        // Sets the pending time directly instead of calling addTime(), so the clock gets it
        // without the text, the glow and the sound.
        p.timeAdding = true;
        p.timeAddAmount = kCheatTimeStep;
    }
    if (!timed && debugChord(shell::keyA, shell::keyArrowLeft)) {
        // The turns are emptied first; the call then holds them at 0 and goes through the same end
        // as a real last turn.
        p.turnsLeft = 0;
        advancePuzzleTurn();
    }
    // Added gold goes in through `levelGold`, as an award does. Gold taken away changes the
    // profile and the shown number directly, so the text has to be refreshed by hand there. The
    // score chords work the same way.
    if (debugChord(shell::keyG, shell::keyArrowRight)) p.levelGold += kCheatAmountStep;
    if (debugChord(shell::keyG, shell::keyArrowLeft)) {
        // Taken away, but never below 0: no gold is what the profile holds least.
        shell::playerProfile().gold = std::max(0, shell::playerProfile().gold - kCheatAmountStep);
        p.collectedGold -= kCheatAmountStep;
        showNumber(p.nodes.goldText, p.collectedGold);
    }
    if (debugChord(shell::keyS, shell::keyArrowRight)) p.levelScore += kCheatAmountStep;
    if (debugChord(shell::keyS, shell::keyArrowLeft)) {
        shell::playerProfile().score = std::max(0, shell::playerProfile().score - kCheatAmountStep);
        p.levelScoreTotal -= kCheatAmountStep;
        showNumber(p.nodes.scoreText, p.levelScoreTotal);
    }
}

void refreshBusy() {
    Panel& p = panel();
    // Works the flag out anew from the pending time and all flights. The award functions only ever
    // set it, so this has to run after a flight ends for the panel to count as idle again.
    bool busy = p.timeAdding;
    for (const GoldFlight& f : p.goldFlights) busy = busy || f.busy;
    for (const PhoenixFlight& f : p.phoenixFlights) busy = busy || f.busy;
    for (const TimeFlight& f : p.timeFlights) busy = busy || f.busy;
    p.flightsBusy = busy;
}

}  // namespace G_INT_TIMER
}  // namespace level
