#include "shell/player_list.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/save_data.h"
#include "shell/window_config.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_safe_file.h"
#include "z_unicode.h"

namespace shell {

const float kMouseSensitivitySteps[10] = {0.6f, 0.8f, 1.1f, 1.4f, 1.7f,
                                          2.0f, 2.3f, 2.6f, 2.9f, 3.2f};

namespace {

struct Players {
    GameOptions options;
    PlayerList list;
};
ModuleState<Players> g_players;

const char* const kOptionsFile = "options.lua";
const char* const kPlayerListFile = "profile_list.lua";

// The globals each file holds; nothing else is taken from it.
const std::vector<std::string> kOptionsKeys = {"mouse_sen", "sound_volume", "music_volume",
                                               "game_mode", "is_cursor_system"};
const std::vector<std::string> kPlayerListKeys = {"next_uin", "active_num", "is_live", "name",
                                                  "slot"};

// Items of an array line: "a,b,c };" with no space after the commas.
template <typename T, std::size_t N, typename F>
std::string arrayLine(const char* key, const std::array<T, N>& items, F itemText) {
    std::string out = std::string(key) + " = { ";
    for (std::size_t i = 0; i < N; ++i) {
        out += itemText(items[i]);
        out += (i + 1 < N) ? "," : " };";
    }
    return out;
}

// Every live player keeps a profile file of its own: a file number outside
// 0..5, or one an earlier live slot already holds, is replaced by the lowest
// number no live slot holds (there are as many numbers as slots, so one is
// always free). An empty slot owns no file; a number outside 0..5 there goes
// back to the slot's own. The log names each number so replaced, and each
// the file wrote other than as read (`written`), as the file wrote it
// (`fileText`).
void holdSlotsApart(PlayerList& l, const std::array<std::string, kPlayerSlots>& fileText,
                    const std::array<bool, kPlayerSlots>& written, RangeReport& report) {
    std::array<bool, kPlayerSlots> taken{};
    std::array<bool, kPlayerSlots> kept{};
    for (int i = 0; i < kPlayerSlots; ++i) {
        const int n = l.slot[i];
        if (n < 0 || n >= kPlayerSlots || (l.is_live[i] && taken[n])) continue;
        if (l.is_live[i]) taken[n] = true;
        kept[i] = true;
    }
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (!kept[i]) {
            int n = i;
            if (l.is_live[i]) {
                n = 0;
                while (taken[n]) ++n;
                taken[n] = true;
            }
            l.slot[i] = n;
        }
        if (!kept[i] || !written[i])
            report.note("slot[" + std::to_string(i + 1) + "]", fileText[i],
                        std::to_string(l.slot[i]));
    }
}

// A profile file number as the file gave it in `v`, a whole number
// (`savedWholeNumber`), one past what an int holds as the nearest it holds;
// `text` names it for the log and `written` tells whether the file wrote
// that number.
void readFileNumber(const zest::Lua::StackValue& v, int& number, std::string& text, bool& written) {
    const double whole = savedWholeNumber(v, written);
    number = whole <= std::numeric_limits<int>::min()   ? std::numeric_limits<int>::min()
             : whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                        : static_cast<int>(whole);
    text = describeSavedValue(v);
}

// The step 1..10 of the mouse sensitivity; 1 when it is none of the ten.
int sensitivityStep(float sensitivity) {
    int step = 1;
    for (int i = 0; i < 10; ++i)
        if (sensitivity == kMouseSensitivitySteps[i]) step = i + 1;
    return step;
}

// The number `key` of the file (`savedWholeNumber`) when it lies within
// low..high. A number outside is not taken: the value the game has stays
// (`kept`). The file's report names it, and a number taken other than as
// the file wrote it. A missing key says nothing and takes nothing.
bool takeNumber(zest::Lua::State& state, const char* key, int low, int high, int kept,
                RangeReport& report, int& out) {
    const zest::Lua::StackValue v = state.global(key);
    if (v.isNil()) return false;
    bool written = false;
    const double whole = savedWholeNumber(v, written);
    const bool inside = whole >= low && whole <= high;
    if (inside) out = static_cast<int>(whole);
    if (!inside)
        report.note((boost::format("%1% (%2%..%3%)") % key % low % high).str(),
                    describeSavedValue(v), std::to_string(kept));
    else if (!written)
        report.note(key, describeSavedValue(v), std::to_string(out));
    return inside;
}

}  // namespace

GameOptions& gameOptions() { return g_players->options; }
PlayerList& playerList() { return g_players->list; }

void setDefaultOptions() { gameOptions() = GameOptions(); }

void setDefaultPlayerList() { playerList() = PlayerList(); }

std::string fitPlayerName(const std::string& name) {
    return cutText(name, static_cast<std::size_t>(kMaxPlayerName));
}

namespace {

// The ends of `text` without spaces.
std::string trimSpaces(const std::string& text) {
    const std::string::size_type first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Only whole UTF-8 characters that show: without the control characters
// (C0: zero byte, line breaks, tab…; DEL; C1, U+0080..U+009F) and without
// the bytes that are no part of a character (a Latin-1 "\xe9", a stray
// "\xff"), none of which typing enters.
std::string printableCharacters(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const zest::Utf8Piece piece = zest::utf8PieceAt(text, at);
        if (piece.valid && !zest::isControlCharacter(piece.character))
            out.append(text, at, piece.size);
        at += piece.size;
    }
    return out;
}

}  // namespace

std::string cleanPlayerName(const std::string& name) {
    // Cut last, and the spaces a cut leaves at the end trimmed too.
    return trimSpaces(fitPlayerName(trimSpaces(printableCharacters(name))));
}

std::string defaultPlayerName() { return frontText("a16_player_add", "player_default"); }

namespace {

// `base` (a clean name) and the number `n` after it, the name cut so that
// both fit the name field; the number alone when there is no name.
std::string numberedName(const std::string& base, int n) {
    const std::string number = std::to_string(n);
    const std::string head =
        trimSpaces(cutText(base, static_cast<std::size_t>(kMaxPlayerName) - number.size() - 1));
    return head.empty() ? number : head + " " + number;
}

// The names of the list as the game keeps them (`cleanPlayerName`), and
// every live player with a name of its own, as typing alone can make them:
// a name that cleans to nothing becomes the default name with the slot's
// number ("Player 2"), and one an earlier live slot already has gets the
// lowest number from 2 that makes it new ("Bob 2"). The names that stand
// are placed first, so a name made up never takes one a player has, and no
// player's game is dropped. The log names each name changed as the file
// wrote it (`fileShown`: a name that was no text reads as the empty one).
void holdNamesApart(PlayerList& l, const std::array<std::string, kPlayerSlots>& fileNames,
                    const std::array<std::string, kPlayerSlots>& fileShown, RangeReport& report) {
    std::vector<std::string> taken;
    const auto isTaken = [&taken](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    std::array<bool, kPlayerSlots> apart{};
    for (int i = 0; i < kPlayerSlots; ++i) {
        l.name[i] = cleanPlayerName(fileNames[i]);
        if (!l.is_live[i]) continue;
        apart[i] = l.name[i].empty() || isTaken(l.name[i]);
        if (!apart[i]) taken.push_back(l.name[i]);
    }
    for (int i = 0; i < kPlayerSlots; ++i) {
        if (apart[i]) {
            const bool blank = l.name[i].empty();
            const std::string base = blank ? cleanPlayerName(defaultPlayerName()) : l.name[i];
            int n = blank ? i + 1 : 2;
            while (isTaken(numberedName(base, n))) ++n;
            l.name[i] = numberedName(base, n);
            taken.push_back(l.name[i]);
        }
        if (l.name[i] == fileNames[i] && fileShown[i] == describeSavedText(fileNames[i])) continue;
        const std::string rule =
            apart[i] ? "a live player's, neither blank nor another player's"
                     : (boost::format("a text of whole UTF-8 characters, no control characters, "
                                      "no spaces at the ends, at most %1% bytes") %
                        kMaxPlayerName)
                           .str();
        report.note((boost::format("name[%1%] (%2%)") % (i + 1) % rule).str(), fileShown[i],
                    describeSavedText(l.name[i]));
    }
}

}  // namespace

std::string optionsFilePath() { return userFilePath(kOptionsFile); }
std::string playerListFilePath() { return userFilePath(kPlayerListFile); }

void readOptions() {
    const std::string path = optionsFilePath();
    zest::Lua::State state;
    if (!readPlayerFile(state, path, kOptionsKeys)) return;

    GameOptions& o = gameOptions();
    RangeReport report(path);
    int sen = 0;
    if (takeNumber(state, "mouse_sen", 1, 10, sensitivityStep(o.mouseSensitivity), report, sen))
        o.mouseSensitivity = kMouseSensitivitySteps[sen - 1];
    takeNumber(state, "sound_volume", 0, kMaxVolume, o.soundVolume, report, o.soundVolume);
    takeNumber(state, "music_volume", 0, kMaxVolume, o.musicVolume, report, o.musicVolume);
    takeNumber(state, "game_mode", 0, 0, o.gameMode, report, o.gameMode);
    report.holdFlag("is_cursor_system", state.global("is_cursor_system"), o.isCursorSystem);
    report.log();
}

std::string optionsText() {
    const int sen = sensitivityStep(gameOptions().mouseSensitivity);
    std::string text = "mouse_sen = " + std::to_string(sen) + ";\n";
    text += "sound_volume = " + std::to_string(gameOptions().soundVolume) + ";\n";
    text += "music_volume = " + std::to_string(gameOptions().musicVolume) + ";\n";
    text += "game_mode = " + std::to_string(gameOptions().gameMode) + ";\n";
    text +=
        gameOptions().isCursorSystem ? "is_cursor_system = true;\n" : "is_cursor_system = false;\n";
    return text;
}

void writeOptions() { writePlayerFile(optionsFilePath(), optionsText()); }

void readPlayerList() {
    const std::string path = playerListFilePath();
    zest::Lua::State state;
    if (!readPlayerFile(state, path, kPlayerListKeys)) return;

    PlayerList& l = playerList();
    RangeReport report(path);
    takeNumber(state, "next_uin", 0, kUinLimit - 1, l.next_uin, report, l.next_uin);
    // -1 is the list without a player, as the game writes it.
    takeNumber(state, "active_num", -1, kPlayerSlots - 1, l.active_num, report, l.active_num);

    // A name read as a text: a number gives its text, any other value that
    // is no text the empty name, which the names' rules then take on; the
    // log names it as it was.
    std::array<std::string, kPlayerSlots> fileNames = l.name;
    std::array<std::string, kPlayerSlots> fileShown;
    for (int i = 0; i < kPlayerSlots; ++i) fileShown[i] = describeSavedText(fileNames[i]);
    zest::Lua::StackValue names = state.global("name");
    if (report.holdList("name", names)) {
        for (int i = 0; i < kPlayerSlots; ++i) {
            const zest::Lua::StackValue name = names[i + 1];
            // Named first: reading a number as a text turns it into one
            // where it stands.
            fileShown[i] = name.isNil() ? describeSavedText("") : describeSavedValue(name);
            fileNames[i] = name.toString();
        }
        report.holdListLength("name", names, kPlayerSlots);
    }
    zest::Lua::StackValue live = state.global("is_live");
    if (report.holdList("is_live", live)) {
        for (int i = 0; i < kPlayerSlots; ++i)
            report.holdFlag("is_live[" + std::to_string(i + 1) + "]", live[i + 1], l.is_live[i]);
        report.holdListLength("is_live", live, kPlayerSlots);
    }
    std::array<std::string, kPlayerSlots> slotText;
    std::array<bool, kPlayerSlots> slotWritten;
    for (int i = 0; i < kPlayerSlots; ++i) {
        slotText[i] = std::to_string(l.slot[i]);
        slotWritten[i] = true;
    }
    zest::Lua::StackValue slots = state.global("slot");
    if (report.holdList("slot", slots)) {
        for (int i = 0; i < kPlayerSlots; ++i)
            readFileNumber(slots[i + 1], l.slot[i], slotText[i], slotWritten[i]);
        report.holdListLength("slot", slots, kPlayerSlots);
    }
    holdSlotsApart(l, slotText, slotWritten, report);
    holdNamesApart(l, fileNames, fileShown, report);
    report.log();
}

std::string playerListText() {
    const PlayerList& l = playerList();
    std::string text = "next_uin = " + std::to_string(l.next_uin) + ";\n";
    text += "active_num = " + std::to_string(l.active_num) + ";\n";
    text +=
        arrayLine("is_live", l.is_live, [](bool b) { return std::string(b ? "1" : "0"); }) + "\n";
    text +=
        arrayLine("name", l.name, [](const std::string& s) { return zest::luaQuote(s); }) + "\n";
    text += arrayLine("slot", l.slot, [](int n) { return std::to_string(n); });
    return text;
}

void writePlayerList() { writePlayerFile(playerListFilePath(), playerListText()); }

bool addPlayer(int target, const std::string& name) {
    if (target < 0 || target >= kPlayerSlots) return false;
    PlayerList& l = playerList();
    int file = -1;
    for (int n = 0; n < kPlayerSlots && file < 0; ++n) {
        bool used = false;
        for (int i = 0; i < kPlayerSlots; ++i) used = used || (l.is_live[i] && l.slot[i] == n);
        if (!used) file = n;
    }
    if (file < 0) return false;

    l.name[target] = cleanPlayerName(name);
    l.active_num = target;
    l.is_live[target] = true;
    l.slot[target] = file;
    initProfileForNewPlayer();
    writeProfile();
    l.next_uin += 1;
    if (l.next_uin >= kUinLimit) l.next_uin = 0;
    return true;
}

void deletePlayerSlot(int k) {
    if (k < 0 || k >= kPlayerSlots) return;
    PlayerList& l = playerList();
    // What the player had not saved goes with them; their file stays as it
    // is, for the next new player to take its number.
    if (l.is_live[k]) forgetWaitingSave(profileFilePath(l.slot[k]));
    for (int j = k + 1; j < kPlayerSlots; ++j) {
        l.is_live[j - 1] = l.is_live[j];
        l.name[j - 1] = l.name[j];
        l.slot[j - 1] = l.slot[j];
    }
    if (l.is_live[kPlayerSlots - 1]) {
        l.is_live[kPlayerSlots - 1] = false;
        l.name[kPlayerSlots - 1].clear();
    }
    if (l.active_num == k) {
        l.active_num = -1;
        for (int i = 0; i < kPlayerSlots && l.active_num < 0; ++i)
            if (l.is_live[i]) l.active_num = i;
    } else if (l.active_num > k) {
        l.active_num -= 1;
    }
}

}  // namespace shell
