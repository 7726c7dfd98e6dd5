/*
 * Builds and runs the card that stands between a loaded level and its play. Opening resets the
 * shared window state, makes the nodes from the level's mode and the config tables, then pauses
 * the level. The mode picks the content: tasks, rank times with prizes, both, or a single time.
 * The ok button and Escape lead to the same close routine, which starts the closing effects and
 * slides the music; the dialog's closed step later frees the textures and begins play. The
 * functions for times, volume and task rows use no window state, so they work without an open
 * card.
 */
#include "level_windows/a35_level_start.h"

#include <boost/format.hpp>
#include <vector>

#include "level/level_context.h"
#include "level/level_flow.h"
#include "level/task_slot.h"
#include "level/timer_panel.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/typed_lookups.h"
#include "shell/window_texts.h"
#include "z_gui_button.h"
#include "z_log.h"
#include "z_sound.h"
#include "z_text_node.h"
#include "z_texture.h"

namespace level_windows {

namespace {

using zest::Lua::StackValue;

// Freed in onClosed(), so the card's textures last until the close has finished.
constexpr int kTextureGroup = 35;
// Rows 0 to 3 read entries 1 to 4 of each position list in `a35_levelstart`; a higher cap needs
// longer lists there.
constexpr int kMaxTaskRows = 4;
constexpr int kMusicSlideMs = 400;

// What the start card keeps while it is open; the game's reset makes it afresh.
void okInput();
// Declared ahead, like okInput(), because cardDialog() stores both as steps before their
// definitions.
void onClosed();
// Scrolls open in two steps; Escape closes it as the ok button does.
shell::Dialog cardDialog() {
    shell::Dialog d = levelDialog(shell::WindowId::A35_LEVEL_START);
    d.appear = shell::DialogAppear::TwoStep;
    d.closeFx = "win_dis_startlevel";
    d.steps.escape = A35_LEVEL_START::beginClose;
    d.steps.input = okInput;
    d.steps.closed = onClosed;
    return d;
}
// The initialiser of `dialog` runs cardDialog(), so a fresh state has its escape, input and closed
// steps in place. The pointers stay null until createNodes() fills them.
struct WindowState {
    shell::Dialog dialog = cardDialog();
    zest::NodePtr logo;
    zest::Gui::ButtonPtr ok;
    int taskRows = 0;
};
shell::ModuleState<WindowState> g_state;

// A reference into the live level context: a caller that wants to change the name must copy it
// first, as createNodes() does.
const std::string& mode() { return level::levelContext().levelModeName; }

// A text node by name with its text, added to the window.
void addText(const std::string& node, const std::string& text) {
    // The window node must exist by now; createNodes() makes it before it adds any text.
    zest::TextNodePtr t = shell::getTextNode(node);
    t->setText(text);
    g_state->dialog.window->addChild(t, false);
}

std::string number(int n) { return (boost::format("%1%") % n).str(); }

// 7 gives "07", 12 gives "12", and 100 keeps its three digits.
std::string twoDigits(int n) { return n < 10 ? (boost::format("0%1%") % n).str() : number(n); }

// The rank times and prizes of normal and med levels. A level without its
// `levels_timer` entry shows 00:00 and 0 (and says so in the log).
void addRanks(const std::string& prefix) {
    const std::string& level = level::levelContext().levelName;
    const StackValue timer = shell::field(shell::configTable("levels_timer"), level.c_str());
    RankTimes times;
    if (timer.isTable()) {
        // The level time comes from the timer panel; the table gives only the two percentages.
        // Without the table `times` keeps its zeros.
        times = rankTimes(level::G_INT_TIMER::panel().ttime,
                          shell::field(timer, "rank_master_per").toInt(),
                          shell::field(timer, "rank_expert_per").toInt());
    } else {
        ZLOGF(zest::kLogError,
              boost::format("level [%1%] has no entry in [levels_timer]: the start card shows "
                            "no rank times") %
                  level);
    }
    // The list runs hero, expert, master from index 1, so its order must match the three lookups
    // below.
    const StackValue gold = shell::field(timer, "rank_prize_gold");
    addText(prefix + "time_hero", cardTime(times.hero));
    addText(prefix + "time_expert", cardTime(times.expert));
    addText(prefix + "time_master", cardTime(times.master));
    addText(prefix + "prize_hero", number(shell::field(gold, 1).toInt()));
    addText(prefix + "prize_expert", number(shell::field(gold, 2).toInt()));
    addText(prefix + "prize_master", number(shell::field(gold, 3).toInt()));
}

// A row's node, placed at the row's position from `a35_levelstart`.
void place(const zest::NodePtr& node, const char* positions, int row, float dy = 0) {
    // Rows count from 0 and the config lists from 1, hence row + 1.
    const zest::PointF p = shell::pointOf(
        shell::field(shell::field(shell::configTable("a35_levelstart"), positions), row + 1));
    node->setPosition(p.x, p.y + dy, true);
}

// Turns one entry of `levels_task` into nodes: taskRow() decides the texts and icon names, and
// this places them. The layout, "normal" or "puzzle", is the prefix of the position lists, as in
// "normal_task_icon_pos".
void buildTaskRow(int row, const std::string& layout, const StackValue& task) {
    const StackValue prize = shell::field(task, "prize");
    const int prizeKind = shell::field(prize, 1).toInt();
    const TaskRow r =
        taskRow(shell::field(task, "type").toInt(), shell::field(task, "num").toInt(),
                shell::field(task, "param").toInt(), prizeKind, shell::field(prize, 2).toInt());
    const std::string pos = layout + "_";
    // An empty name means the row has no icon, so no node is asked for.
    if (!r.taskIcon.empty()) {
        zest::NodePtr icon = shell::createSceneNode(r.taskIcon);
        place(icon, (pos + "task_icon_pos").c_str(), row);
        g_state->dialog.window->addChild(icon, false);
    }
    zest::TextNodePtr desc = shell::getTextNode("nt_a35_task_desc");
    desc->setText(r.taskText);
    place(desc, (pos + "task_desc_pos").c_str(), row);
    g_state->dialog.window->addChild(desc, false);

    const bool hasIcon = !r.prizeIcon.empty();
    if (hasIcon) {
        zest::NodePtr icon = shell::createSceneNode(r.prizeIcon);
        place(icon, (pos + "prize_icon_pos").c_str(), row);
        g_state->dialog.window->addChild(icon, false);
    }
    zest::TextNodePtr num = shell::getTextNode("nt_a35_prize_num");
    num->setText(r.prizeNumber);
    // The number moves by `prize_num_dposy` only when there is a prize icon to line up with;
    // otherwise it stays at its listed position.
    const float dy =
        hasIcon ? static_cast<float>(
                      shell::field(shell::configTable("a35_levelstart"), "prize_num_dposy").toInt())
                : 0.f;
    place(num, (pos + "prize_num_pos").c_str(), row, dy);
    zest::TextNodePtr text = shell::getTextNode("nt_a35_prize_desc");
    text->setText(r.prizeText);
    place(text, (pos + "prize_desc_pos").c_str(), row);
    g_state->dialog.window->addChild(num, false);
    g_state->dialog.window->addChild(text, false);
    // Counts the rows really built, which taskRowCount() reports.
    ++g_state->taskRows;
}

// The first four of the level's tasks; a level without `levels_task` shows
// none.
void loadLevelTasks(const std::string& layout) {
    const StackValue tasks =
        shell::field(shell::configTable("levels_task"), level::levelContext().levelName.c_str());
    // Only a table is asked for its length; anything else counts as no tasks.
    const int n = tasks.isTable() ? tasks.length() : 0;
    for (int i = 1; i <= n && i <= kMaxTaskRows; ++i)
        buildTaskRow(i - 1, layout, shell::field(tasks, i));
}

void bindButtons(const std::string& variant) {
    g_state->ok = shell::getButton("a35_ok_" + variant);
    // A missing button has been logged; the card still closes on Escape.
    if (!g_state->ok) return;
    g_state->ok->setClickCallback([](zest::Gui::Button*) { A35_LEVEL_START::beginClose(); });
    g_state->dialog.window->addChild(g_state->ok, false);
}

// Runs as the dialog's input step; the check covers a card whose ok button was not found.
void okInput() {
    if (g_state->ok) g_state->ok->processInput();
}

// The dialog's closed step. Play starts here and not in beginClose(), so the level waits until the
// card has finished closing.
void onClosed() {
    zest::freeTextureGroup(kTextureGroup);
    level::beginLevelPlay();
}

// Makes the window node first, since the helpers for rows, ranks and buttons all add their nodes
// to it. The title and logo are added after the mode's content.
void createNodes() {
    std::string variant = mode();
    // The variant becomes part of node names, so a mode without its own layout must fall back to
    // "normal".
    if (variant != "bonus" && variant != "puzzle" && variant != "med") variant = "normal";
    const std::string prefix = "a35_win_" + variant;
    g_state->dialog.window = shell::createSceneNode(prefix);
    g_state->logo = shell::createSceneNode(prefix + "_logo");
    g_state->taskRows = 0;

    const shell::PlayerProfile& p = shell::playerProfile();
    zest::TextNodePtr title = shell::getTextNode("nt_a35_" + variant + "_level");
    // The profile counts chapters and levels from 0 and the title from 1: chapter 0, level 2 is
    // shown as 1 and 3.
    title->setText(shell::formatText(shell::displayText("a35_levelstart", "level"), p.chapter + 1,
                                     p.level_common + 1));

    const std::string texts = "nt_a35_" + variant + "_";
    // Normal levels get both tasks and ranks, puzzle levels only tasks, med levels only ranks, and
    // bonus levels only their time.
    if (variant == "normal" || variant == "puzzle") loadLevelTasks(variant);
    if (variant == "normal" || variant == "med") addRanks(texts);
    if (variant == "bonus")
        addText("nt_a35_bonus_time", cardTime(level::G_INT_TIMER::panel().ttime));

    g_state->dialog.window->addChild(title, false);
    g_state->dialog.window->addChild(g_state->logo, false);
    g_state->logo->setFx("a35_logo_app");
    g_state->dialog.shadow = shell::createSceneNode("windows_shadow");
    bindButtons(variant);
    g_state->dialog.window->setFx("win_app_scrool");
}

}  // namespace

std::string cardTime(int ms) {
    const int seconds = ms / 1000;
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// With a level time of 600000 and percentages 20 and 50, master is 600000, expert 480000 and hero
// 300000. Each percentage sets the limit of the next rank up, so expertPer shapes the hero time.
RankTimes rankTimes(int levelTime, int masterPer, int expertPer) {
    // The products below are formed in 64 bits, as time times percentage can pass the range of
    // int. The division drops fractions: 10% of 999 takes off 99.
    const long long t = levelTime;
    RankTimes r;
    r.master = levelTime;
    r.expert = static_cast<int>(t - masterPer * t / 100);
    r.hero = static_cast<int>(t - expertPer * t / 100);
    return r;
}

// 100 gives 16 and 12 gives 2; 1 to 5 divide to 0 and so give 3. A result of 0 tells beginClose()
// to leave the sound alone.
int closingMusicVolume(int levelMusicVolume) {
    if (levelMusicVolume <= 0) return 0;
    const int v = levelMusicVolume / 6;
    return v == 0 ? 3 : v;
}

// Looks up the icon and text key by task kind, then fills the prize half by prize kind. A num of 0
// selects the "all" wording. An unknown task kind leaves the task icon and text empty but still
// gets its prize.
TaskRow taskRow(int kind, int num, int param, int prizeKind, int prizeAmount) {
    struct KindNames {
        int kind;
        const char* icon;
        const char* allKey;
        const char* numKey;
    };
    // Where an icon or key holds %1%, param + 1 fills it: param 0 of a chip task gives
    // "a35_task_icon_chip_1". Kinds with the same key twice have no separate "all" wording.
    static const KindNames kKinds[] = {
        {level::TaskTile, "a35_task_icon_tile", "task_tile_all_desc2", "task_tile_num_desc2"},
        {level::TaskGem, "a35_task_icon_gem", "task_gem_all_desc2", "task_gem_num_desc2"},
        {level::TaskMonolith, "a35_task_icon_monolith", "task_monolith_all_desc2",
         "task_monolith_num_desc2"},
        {level::TaskChest, "a35_task_icon_chest", "task_chest_all_desc2", "task_chest_num_desc2"},
        {level::TaskPhoenix, "a35_task_icon_phoenix", "task_phoenix_all_desc2",
         "task_phoenix_num_desc2"},
        {level::TaskCoin, "a35_task_icon_coin", "task_coin_num_desc2", "task_coin_num_desc2"},
        {level::TaskChip, "a35_task_icon_chip_%1%", "task_chip_%1%_num_desc2",
         "task_chip_%1%_num_desc2"},
        {level::TaskStone, "a35_task_icon_stone", "task_stone_all_desc2", "task_stone_num_desc2"},
        {level::TaskHero, "a35_task_icon_hero_%1%", "", ""},
        {level::TaskBomb, "a35_task_icon_bomb", "task_bomb_all_desc2", "task_bomb_num_desc2"},
        {level::TaskCombo, "a35_task_icon_combo", "task_combo_all_desc2", "task_combo_num_desc2"},
        {level::TaskScore, "a35_task_icon_score", "task_score_num_desc2", "task_score_num_desc2"},
        {level::TaskGold, "a35_task_icon_gold", "task_gold_num_desc2", "task_gold_num_desc2"},
    };
    const bool all = num == 0;
    TaskRow row;
    std::string key;
    for (const KindNames& k : kKinds) {
        if (k.kind != kind) continue;
        row.taskIcon = shell::formatText(k.icon, param + 1);
        key = shell::formatText(all ? k.allKey : k.numKey, param + 1);
    }
    // The table's hero keys are empty because the key also depends on the word form of the count:
    // param 2 with form 1 gives "task_hero_3_num_desc2_1". With no form the key, and so the text,
    // stays empty.
    if (kind == level::TaskHero) {
        const int form = shell::wordFormOfCount(num);
        if (form > 0)
            key = (boost::format("task_hero_%1%_num_desc2_%2%") % (param + 1) % form).str();
    }
    // An empty key is never looked up. The "all" text is used as it stands, while a counted one
    // has num put in below.
    const std::string text = key.empty() ? std::string()
                             : all       ? shell::displayText("g_int_task_desc", key)
                                         : level::countedTaskText(key, num);
    row.taskText = all ? text : shell::formatText(text, num);

    // Time prizes count in ms and show whole seconds.
    const int shown = prizeKind == level::PrizeTime ? prizeAmount / 1000 : prizeAmount;
    const char* formKey = nullptr;
    switch (prizeKind) {
        case level::PrizeScore:
            row.prizeIcon = "a35_prize_icon_score";
            formKey = "prize_desc_score_";
            break;
        case level::PrizeGold:
            row.prizeIcon = "a35_prize_icon_gold";
            formKey = "prize_desc_gold_";
            break;
        case level::PrizeTime:
            row.prizeIcon = "a35_prize_icon_time";
            formKey = "prize_desc_time_";
            break;
        case level::PrizeCoins:
            row.prizeIcon = "a35_prize_icon_coin";
            formKey = "prize_desc_coin_";
            break;
        case level::PrizePeople:
            row.prizeIcon = "a35_prize_icon_man";
            formKey = "prize_desc_man_";
            break;
        default:  // the phoenix prize has no icon, no number, no text
            return row;
    }
    row.prizeNumber = number(shown);
    // The word form follows the shown number, not the raw amount: a time prize of 15000 is worded
    // for 15.
    const int form = shell::wordFormOfCount(shown);
    if (formKey && form > 0)
        row.prizeText = shell::displayText("a35_levelstart", formKey + number(form));
    return row;
}

// The reset comes first because it replaces the whole state, and the nodes must be there before
// the dialog is marked opened.
bool A35_LEVEL_START::open() {
    shell::assignFresh(*g_state);  // nothing of an earlier opening stays
    shell::openDialog(g_state->dialog);
    createNodes();
    shell::markOpened(g_state->dialog);
    pauseLevel();
    return true;
}

void A35_LEVEL_START::beginClose() {
    // The ok button and Escape may meet in one frame: the card closes once.
    if (g_state->dialog.closing) return;
    shell::beginClose(g_state->dialog);
    if (g_state->logo) g_state->logo->setFx("a35_logo_dis");
    const level::LevelContext& c = level::levelContext();
    const int v = closingMusicVolume(c.levelMusicVolume);
    // Volume 0 means the music is off, so no slide is started.
    if (v > 0) zest::slideSoundVolume(c.levelMusic, v, kMusicSlideMs);
}

const shell::Dialog& A35_LEVEL_START::dialog() { return g_state->dialog; }
int A35_LEVEL_START::taskRowCount() { return g_state->taskRows; }
zest::Gui::ButtonPtr A35_LEVEL_START::okButton() { return g_state->ok; }

}  // namespace level_windows
