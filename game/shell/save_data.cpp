/*
 * Keeps the player's files in step with the disk and turns the values read from them into ones the
 * game accepts. One shared record holds the text of each write that failed; reading looks there
 * before the disk, and a write that succeeds also retries what is held. The second half checks
 * values after a file has run: each hold function converts one value, stores the accepted result
 * in the caller's variable and notes a difference. The notes gather into one string, so the log
 * call belongs after the last value is held.
 */
#include "shell/save_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>

#include "shell/module_state.h"
#include "z_core.h"
#include "z_log.h"
#include "z_safe_file.h"
#include "z_system.h"
#include "z_userdir.h"

namespace shell {

// An empty folder gives an empty path rather than "/name", which would point at the root of the
// disk; `writePlayerFile` refuses an empty path.
std::string userFilePath(const std::string& name) {
    const std::string folder = zest::userFolder();
    return folder.empty() ? std::string() : folder + "/" + name;
}

namespace {

// The files whose last write failed, each with the text it was to be
// written with, and whether the player has heard of it.
struct FailedSaves {
    // Keyed by path, so a second failure for the same file replaces the older text and only the
    // newest state waits.
    std::map<std::string, std::string> waiting;
    // Goes back to false only when `waiting` becomes empty, not when one of several files gets
    // through.
    bool told = false;
};
ModuleState<FailedSaves> g_failedSaves;

}  // namespace

bool readPlayerFile(zest::Lua::State& into, const std::string& path,
                    const std::vector<std::string>& names, bool tell) {
    const auto waiting = g_failedSaves->waiting.find(path);
    if (waiting != g_failedSaves->waiting.end()) {
        ZLOGF(zest::kLogNotice,
              boost::format("[%1%] could not be saved yet: its unsaved text is read, not the "
                            "older file") %
                  path);
        // A waiting text that fails to run returns false at once; there is no fall back to the
        // file on disk.
        return into.doDataText(path, waiting->second, names) == 0;
    }
    std::string aside;
    if (zest::readSaveFile(into, path, names, &aside)) return true;
    // `aside` stays empty when no copy was kept, and then the failure is reported through the
    // return value alone.
    if (!aside.empty() && tell)
        zest::warningNotice(
            (boost::format("The saved file %1% could not be read. It was kept aside as %2%, "
                           "untouched, and the game goes on without what it held.") %
             path % aside)
                .str(),
            zest::gameName());
    return false;
}

// An empty path also returns false but records nothing, so false alone does not mean that a text
// is waiting; `saveFailing` tells that.
bool writePlayerFile(const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    FailedSaves& failed = *g_failedSaves;
    if (!zest::writeFileAtomically(path, text)) {
        failed.waiting[path] = text;
        return false;
    }
    // Must come before the loop below: an older text still waiting for this path would otherwise
    // be written over the one just saved.
    failed.waiting.erase(path);
    // The disk takes saves again: what waits goes with this one.
    for (auto it = failed.waiting.begin(); it != failed.waiting.end();)
        it = zest::writeFileAtomically(it->first, it->second) ? failed.waiting.erase(it)
                                                              : std::next(it);
    if (failed.waiting.empty()) failed.told = false;
    return true;
}

void forgetWaitingSave(const std::string& path) {
    FailedSaves& failed = *g_failedSaves;
    // With nothing waiting for this path, the told state is left as it is.
    if (failed.waiting.erase(path) == 0) return;
    ZLOGF(zest::kLogNotice, boost::format("[%1%] is no longer waiting to be saved") % path);
    if (failed.waiting.empty()) failed.told = false;
}

bool saveFailureToTell() { return !g_failedSaves->waiting.empty() && !g_failedSaves->told; }
void markSaveFailureTold() { g_failedSaves->told = true; }
bool saveFailing() { return !g_failedSaves->waiting.empty(); }

// With several files waiting, the first path in the map's order decides the folder.
std::string failedSaveFolder() {
    if (g_failedSaves->waiting.empty()) return zest::userFolder();
    const std::string& path = g_failedSaves->waiting.begin()->first;
    const std::string::size_type cut = path.rfind('/');
    return cut == std::string::npos ? path : path.substr(0, cut);
}

std::map<std::string, std::string> waitingSaves() { return g_failedSaves->waiting; }

std::string describeSavedText(const std::string& text) {
    constexpr std::size_t kShownText = 32;
    if (text.size() <= kShownText) return zest::logQuote(text);
    return (boost::format("a text of %1% bytes") % text.size()).str();
}

std::string describeSavedValue(const zest::Lua::StackValue& value) {
    if (value.isNumber()) {
        // As Lua writes a number, without asking Lua to: that would turn the
        // value into a text where it stands.
        const double number = value.toNumber();
        // NaN is the one number unequal to itself; it is caught here because printf's spelling of
        // it varies, for example "-nan".
        if (!(number == number)) return "nan";
        char text[32];
        std::snprintf(text, sizeof text, "%.14g", number);
        return text;
    }
    if (value.isNil()) return "nothing";
    if (value.isTable()) return "a table";
    if (value.isString()) return describeSavedText(value.toString());
    if (value.isBoolean()) return value.toBool() ? "true" : "false";
    return "a value of Lua type " + std::to_string(value.type());
}

std::string cutText(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // `text[cut]` is the first byte dropped, and it exists because the text is longer than
    // `maxBytes`. With "aé" (3 bytes) and a limit of 2 it is the second byte of "é", so the cut
    // moves back to 1 and leaves "a".
    std::size_t cut = maxBytes;
    // Back off over UTF-8 continuation bytes so the cut falls between characters.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

double savedWholeNumber(const zest::Lua::StackValue& number, bool& written) {
    // Lua's own conversion: a text that reads as a number gives it, every
    // other value 0.
    const double read = number.toNumber();
    const double whole = read == read ? std::trunc(read) : 0.0;
    // NaN fails `whole == read` and so counts as not written, while an infinity passes here and is
    // left to the caller's range check.
    written = number.isNil() || (number.isNumber() && whole == read);
    return whole;
}

namespace {

template <typename T>
void holdNumberValue(RangeReport& report, const std::string& field,
                     const zest::Lua::StackValue& number, T& value, T low, T high) {
    if (high < low) high = low;
    bool written = false;
    const double whole = savedWholeNumber(number, written);
    // Compared as doubles before any cast, since converting a double that the integer type cannot
    // hold is undefined behaviour.
    const bool inside = whole >= static_cast<double>(low) && whole <= static_cast<double>(high);
    if (inside) {
        // The top of a 64-bit range is no double: the one nearest it, 2^63,
        // lies just past it and stands for the top itself.
        constexpr double kPast64Bits = 9223372036854775808.0;
        const std::int64_t n = whole >= kPast64Bits ? std::numeric_limits<std::int64_t>::max()
                                                    : static_cast<std::int64_t>(whole);
        // A 64-bit bound can round up as a double: a high of 9007199254740995 compares as ...996,
        // so that value passes the test above and the clamp brings it back to ...995.
        value = static_cast<T>(std::clamp<std::int64_t>(n, low, high));
    } else {
        value = whole < static_cast<double>(low) ? low : high;
    }
    if (written && inside) return;
    // The range is named only when it was the reason. For 0..3, a 7 is noted as "field (0..3) 7
    // read as 3", but 2.7 as "field 2.7 read as 2".
    const std::string name =
        inside ? field : (boost::format("%1% (%2%..%3%)") % field % low % high).str();
    report.note(name, describeSavedValue(number), std::to_string(value));
}

}  // namespace

void RangeReport::holdNumber(const std::string& field, const zest::Lua::StackValue& number,
                             int& value, int low, int high) {
    holdNumberValue(*this, field, number, value, low, high);
}

void RangeReport::holdNumber(const std::string& field, const zest::Lua::StackValue& number,
                             std::int64_t& value, std::int64_t low, std::int64_t high) {
    holdNumberValue(*this, field, number, value, low, high);
}

void RangeReport::holdText(const std::string& field, const zest::Lua::StackValue& text,
                           std::string& value, std::size_t maxBytes,
                           bool (*known)(const std::string&), const char* what) {
    // Named first: reading a number as a text turns it into one where it
    // stands.
    const bool written = text.isNil() || text.isString();
    const std::string was = written ? std::string() : describeSavedValue(text);
    const std::string read = text.toString();
    value = cutText(read, maxBytes);
    const bool cut = value.size() < read.size();
    // The check sees the text after the cut, and an empty text is accepted without asking `known`.
    // When a text is both cut and unknown, the note gives the unknown reason.
    const bool unknown = known && !value.empty() && !known(value);
    if (unknown) value.clear();
    if (written && !cut && !unknown) return;
    std::string name = field;
    if (unknown)
        name = (boost::format("%1% (%2%)") % field % what).str();
    else if (cut)
        name = (boost::format("%1% (at most %2% bytes)") % field % maxBytes).str();
    note(name, written ? describeSavedText(read) : was, describeSavedText(value));
}

void RangeReport::holdFlag(const std::string& field, const zest::Lua::StackValue& flag,
                           bool& value) {
    const double number = flag.toNumber();
    // A 2 reads as true but is noted, because the game would write it back in another form.
    const bool written =
        flag.isNil() || flag.isBoolean() || (flag.isNumber() && (number == 0 || number == 1));
    value = flag.toBool();
    if (!written) note(field, describeSavedValue(flag), value ? "true" : "false");
}

bool RangeReport::holdList(const std::string& field, const zest::Lua::StackValue& list) {
    if (list.isTable()) return true;
    if (!list.isNil()) note(field, describeSavedValue(list), "its start values");
    return false;
}

// Only notes the surplus; the caller's own loop has to stop at `count`. Twelve items for a count
// of 10 give "field 12 items read as its first 10".
void RangeReport::holdListLength(const std::string& field, const zest::Lua::StackValue& list,
                                 int count) {
    const int length = list.length();
    if (length <= count) return;
    note(field, (boost::format("%1% items") % length).str(),
         (boost::format("its first %1%") % count).str());
}

void RangeReport::note(const std::string& field, const std::string& was, const std::string& now) {
    if (!notes_.empty()) notes_ += ", ";
    notes_ += (boost::format("%1% %2% read as %3%") % field % was % now).str();
}

// The notes are not cleared, so a second call would write the same Warning again.
void RangeReport::log() const {
    if (notes_.empty()) return;
    // Whole: a file with many values held must have the last named too.
    ZLOGF_WHOLE(
        zest::kLogWarning,
        boost::format("[%1%] holds values read other than as written: %2%") % path_ % notes_);
}

}  // namespace shell
