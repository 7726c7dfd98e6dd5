// A recording audio device for tests: it plays nothing and logs, one line
// per call that changes something, what the sound manager asks of it, with
// volumes in percent. `ScopedFakeSound` puts the running game's manager on
// such a device for the life of a test.
#pragma once

#include <boost/format.hpp>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "z_sound.h"

namespace testing_support {

using zest::platform::AudioChannel;
using zest::platform::AudioSample;

// Records what the manager asks of the device, one line per call that
// changes something, with volumes in percent.
class FakeAudio : public zest::platform::Audio {
public:
    // Starts at the constant from the platform header; a test that stores another number makes
    // version() report a mismatch.
    std::uint32_t reportedVersion = zest::platform::kAudioVersion;
    bool failOpen = false;
    bool failStart = false;
    bool opened = false;
    bool closed = false;
    int openedFrequency = 0;
    bool paused = false;
    // Keyed by the ids loadSample() gives out, while `paths` also takes the channels of
    // loadMusic(). The two cannot collide there, because samples and channels draw their numbers
    // from one counter.
    std::map<AudioSample, zest::platform::AudioSampleInfo> samples;
    std::map<AudioSample, std::string> paths;
    std::set<AudioChannel> playing;
    // Holds the factors as passed in; only the log lines and sampleVolume() turn them into whole
    // percents.
    std::map<AudioChannel, float> volumes;
    std::vector<std::string> calls;

    std::uint32_t version() const override { return reportedVersion; }
    int errorCode() const override { return 2; }
    bool open(int frequency) override {
        // The frequency is kept even when the open is made to fail, so a test can still check what
        // was asked for.
        openedFrequency = frequency;
        opened = !failOpen;
        return opened;
    }
    void close() override { closed = true; }
    bool start() override {
        // Leaves before anything changes: a refused start adds no log line and `paused` keeps its
        // value.
        if (failStart) return false;
        paused = false;
        calls.push_back("start");
        return true;
    }
    void pause() override {
        paused = true;
        calls.push_back("pause");
    }
    void update() override {}

    AudioSample loadSample(const std::string& path, int, bool) override {
        // Any path with "missing" in it plays the part of an absent file. 0 can mean failure
        // because ids count up from 1.
        if (path.find("missing") != std::string::npos) return 0;
        // Samples, their channels and music share this counter, so a number in the log names one
        // thing: a first sample gets 1, its channel 2, music loaded next 3.
        AudioSample id = next_++;
        samples[id] = zest::platform::AudioSampleInfo();
        paths[id] = path;
        return id;
    }
    bool sampleInfo(AudioSample s, zest::platform::AudioSampleInfo& info) const override {
        auto it = samples.find(s);
        if (it == samples.end()) return false;
        info = it->second;
        return true;
    }
    bool setSampleInfo(AudioSample s, const zest::platform::AudioSampleInfo& info) override {
        samples[s] = info;
        return true;
    }
    AudioChannel sampleChannel(AudioSample s) override {
        AudioChannel c = next_++;
        // The channel takes over the sample's volume without a "volume" line, so the log shows
        // later changes only.
        volumes[c] = samples[s].volume;
        channelSample_[c] = s;
        return c;
    }
    void stopSample(AudioSample s) override {
        calls.push_back(str(boost::format("stopSample %1%") % s));
        // Each sampleChannel() call makes a new channel, so one sample may own several, and all of
        // them fall silent. Music is not in this map and keeps playing.
        for (auto& e : channelSample_)
            if (e.second == s) playing.erase(e.first);
    }
    AudioChannel loadMusic(const std::string& path, bool) override {
        AudioChannel c = next_++;
        paths[c] = path;
        return c;
    }
    bool play(AudioChannel c, bool restart) override {
        calls.push_back(str(boost::format("play %1% %2%") % c % (restart ? "restart" : "keep")));
        // Playing a channel that already plays logs a second line but leaves one entry in the set.
        playing.insert(c);
        return true;
    }
    void stop(AudioChannel c) override {
        calls.push_back(str(boost::format("stop %1%") % c));
        playing.erase(c);
    }
    // Nothing ends by itself here: a channel counts as playing until stop(), stopSample() or
    // fadeOutAndStop() takes it out.
    bool isPlaying(AudioChannel c) const override { return playing.count(c) > 0; }
    void setVolume(AudioChannel c, float v) override {
        volumes[c] = v;
        calls.push_back(str(boost::format("volume %1% %2%") % c % percent(v)));
    }
    void setPan(AudioChannel c, float p) override {
        calls.push_back(str(boost::format("pan %1% %2%") % c % percent(p)));
    }
    void setFrequency(AudioChannel c, int hz) override {
        calls.push_back(str(boost::format("frequency %1% %2%") % c % hz));
    }
    void slideVolume(AudioChannel c, float v, int ms) override {
        // Only the log learns of a slide; `volumes` keeps the value it had before.
        calls.push_back(str(boost::format("slide %1% %2% %3%") % c % percent(v) % ms));
    }
    void fadeOutAndStop(AudioChannel c, int ms) override {
        calls.push_back(str(boost::format("fadeOut %1% %2%") % c % ms));
        // No time passes on this device, so the fade is over as soon as it is asked for.
        playing.erase(c);
    }

    // Rounds to the nearest whole, halves away from zero: 0.125 gives 13 and a pan of -0.125 gives
    // -13.
    static int percent(float v) { return static_cast<int>(std::lround(v * 100.0f)); }
    // `at` throws for an id that was never stored, where operator[] would quietly add an entry.
    int sampleVolume(AudioSample s) const { return percent(samples.at(s).volume); }

private:
    std::uint32_t next_ = 1;
    std::map<AudioChannel, AudioSample> channelSample_;
};

// The running game's sound manager, started on a recording device; the
// manager is shut down and back on its own device afterwards.
class ScopedFakeSound {
public:
    ScopedFakeSound() {
        zest::SoundManager& m = zest::SoundManager::instance();
        m.shutdownSound();
        m.useAudio(&audio);
        m.initSound();
        // Drops what the start-up logged, so a test's first line comes from its own actions.
        audio.calls.clear();
    }
    ~ScopedFakeSound() {
        zest::SoundManager& m = zest::SoundManager::instance();
        // Shuts down while `audio` still exists: members are destroyed after this body, and the
        // manager must have let go of the device by then.
        m.shutdownSound();
        m.useAudio(nullptr);
    }
    ScopedFakeSound(const ScopedFakeSound&) = delete;
    ScopedFakeSound& operator=(const ScopedFakeSound&) = delete;

    FakeAudio audio;
};

}  // namespace testing_support
