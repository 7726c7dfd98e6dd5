/*
 * Keeps a fixed array of timed sounds, of which only the first count_ entries are live. read()
 * fills it from content and draws the first intervals; step() then advances the timers and hands
 * each due name to the caller's play function.
 */
#include "backgrounds/ambient_sounds.h"

#include <boost/format.hpp>

#include "z_log.h"
#include "z_random.h"

namespace backgrounds {

void AmbientSounds::read(const zest::Lua::StackValue& table, const Keys& keys) {
    count_ = 0;
    int count = table[keys.count].toInt();
    if (count > kMaxAmbientSounds) count = kMaxAmbientSounds;
    if (count <= 0) return;
    const zest::Lua::StackValue names = table[keys.names];
    const zest::Lua::StackValue times = table[keys.times];
    if (!names.isTable() || !times.isTable()) {
        ZLOGF(zest::kLogError,
              boost::format("%1%: [%2%%3%] or [%2%%4%] is no table; no ambient sounds") %
                  keys.where % keys.path % keys.names % keys.times);
        return;
    }
    // Lua lists start at 1 and the array at 0, so entry 1 lands in sounds_[0]. The count rises
    // only after an entry is complete, which keeps an early return consistent.
    for (int i = 1; i <= count; ++i) {
        const zest::Lua::StackValue t = times[i];
        if (!t.isTable()) {
            ZLOGF(zest::kLogError,
                  boost::format("%1%: [%2%%3%][%4%] is no table; only the first %5% ambient "
                                "sounds") %
                      keys.where % keys.path % keys.times % i % (i - 1));
            return;
        }
        Sound& s = sounds_[count_];
        s.name = names[i].toString();
        s.minMs = t[1].toInt();
        s.maxMs = t[2].toInt();
        s.intervalMs = zest::randomInRange(s.minMs, s.maxMs);
        s.elapsedMs = 0;
        ++count_;
    }
}

void AmbientSounds::step(int ms, const std::function<void(const std::string&)>& play) {
    for (int i = 0; i < count_; ++i) {
        Sound& s = sounds_[i];
        s.elapsedMs += ms;
        // The comparison is strict: with an interval of 500 and steps of 100, the sound plays at
        // 600, and the excess is dropped.
        if (s.elapsedMs <= s.intervalMs) continue;
        play(s.name);
        s.elapsedMs = 0;
        s.intervalMs = zest::randomInRange(s.minMs, s.maxMs);
    }
}

}  // namespace backgrounds
