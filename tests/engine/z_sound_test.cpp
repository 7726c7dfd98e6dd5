/*
 * Checks the sound manager in two settings. The SoundTest cases run it against a fake device that
 * logs each call as text, so that exact call order, volumes and fade times can be compared; the
 * SdlAudio cases drive the real device code with a generated WAV or the demo content. The manager
 * finds its sounds in the SOUNDS table of the shared Lua state and its volumes in the shared
 * engine config, so both are filled before initSound. From there a play request loads the sample
 * if needed, works out the volume from group and own value, and passes calls to the device. Timed
 * slides move on only when updateSoundSlides is called.
 */
#include "z_sound.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <boost/format.hpp>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/system.h"
#include "support/fake_audio.h"
#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_core.h"
#include "z_lua.h"

namespace zest {
namespace {

using platform::AudioChannel;
using platform::AudioSample;
using platform::AudioSampleInfo;
using testing_support::FakeAudio;
using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

// SOUNDS of the tests: "click" an effect (own 50), "loop_fx" a looping effect
// (own 100), "theme" and "theme2" music samples (own 80 and 100), "tracker" a
// tracker music (own 100), "broken" a file that does not load, "odd" an
// unknown kind.
const char* const kSounds =
    "SOUNDS = {\n"
    "  click = {'gen\\\\sound\\\\click.wav', 0, false, 50},\n"
    "  loop_fx = {'fx.wav', 0, true, 100},\n"
    "  theme = {'theme.ogg', 1, true, 80},\n"
    "  theme2 = {'theme2.ogg', 1, true, 100},\n"
    "  tracker = {'song.xm', 2, true, 100},\n"
    "  broken = {'missing.wav', 0, false, 100},\n"
    "  odd = {'odd.wav', 7, false, 100},\n"
    "}\n";

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Lua state and the config are shared by the whole process and some tests change them,
        // so the table and both volumes are set anew for each test.
        ASSERT_EQ(Lua::State::instance().doFile(dir.write("sounds.lua", kSounds)), 0);
        engineConfig().soundVolume = 60;
        engineConfig().musicVolume = 50;
    }

    // A started manager whose call log is empty.
    void start() {
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(sounds.initSound());
        audio.calls.clear();
    }
    // Advances the frame clock by `frames` frames of 125 ms.
    void runFrames(int frames) {
        // 0.125 is exact in binary, so sums of frames land exactly on limits such as 2500 ms.
        platform->frameDelta = 0.125f;
        for (int i = 0; i < frames; ++i) sounds.updateSoundSlides();
    }
    // Hands over the log and empties it, so each comparison covers just the calls made since the
    // last one.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> c = audio.calls;
        audio.calls.clear();
        return c;
    }
    std::string ch(AudioChannel c) const { return std::to_string(c); }
    // The channel a logged call acted on.
    AudioChannel channelOf(const std::string& call) const {
        // A logged call reads like "slide 7 40 1000": the number starts after the first space, and
        // stoul stops at the next one.
        return static_cast<AudioChannel>(std::stoul(call.substr(call.find(' ') + 1)));
    }

    ScopedFakePlatform platform;
    TempDir dir;
    FakeAudio audio;
    // Declared after the fake device it points to, so it is destroyed first.
    SoundManager sounds{&audio};
};

using Calls = std::vector<std::string>;

TEST_F(SoundTest, StartsWithTheConfiguredVolumesAndWritesThemBackClamped) {
    engineConfig().soundVolume = 150;
    engineConfig().musicVolume = 40;
    ASSERT_TRUE(sounds.initSound());
    EXPECT_TRUE(sounds.enabled());
    EXPECT_TRUE(audio.opened);
    EXPECT_EQ(audio.openedFrequency, 44100);
    EXPECT_EQ(sounds.soundGroupVolume(0), 100);
    // The tracker group follows the music group, not its own start value of 100.
    EXPECT_EQ(sounds.soundGroupVolume(1), 40);
    EXPECT_EQ(sounds.soundGroupVolume(2), 40);
    // The clamped value goes back into the config, so an out-of-range setting doesn't persist.
    EXPECT_EQ(engineConfig().soundVolume, 100);
    EXPECT_EQ(engineConfig().musicVolume, 40);
}

TEST_F(SoundTest, AStartFailureLeavesTheGameSilent) {
    struct Case {
        const char* what;
        std::uint32_t version;
        bool failOpen, failStart;
        const char* message;
    };
    const Case cases[] = {
        {"version", 0x20004, false, false, "BASS version 2.1 was not loaded. Incorrect BASS.DLL"},
        {"open", platform::kAudioVersion, true, false,
         "BASS was not initialized, BASS errorcode is 2"},
        {"start", platform::kAudioVersion, false, true, "BASS_Start failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own device and manager, since the outcome of a start is kept in them.
        FakeAudio device;
        device.reportedVersion = c.version;
        device.failOpen = c.failOpen;
        device.failStart = c.failStart;
        SoundManager manager(&device);
        platform->logLines.clear();
        EXPECT_FALSE(manager.initSound());
        EXPECT_FALSE(manager.enabled());
        EXPECT_TRUE(platform->logged(c.message));
        // Only the last case had opened the device before failing, so only there is something to
        // close.
        EXPECT_EQ(device.closed, c.failStart);

        manager.playSound("click", -1);
        manager.pauseAllSound();
        manager.setSoundGroupVolume(0, 30);
        EXPECT_TRUE(platform->logged("sound not found [click]"));
        // A silent manager answers before it looks into the SOUNDS table: the request is logged as
        // not found, without a complaint about the missing description.
        EXPECT_FALSE(platform->logged("No such sound"));
        EXPECT_TRUE(device.samples.empty());
        EXPECT_TRUE(device.calls.empty());
        // The volume setting is stored even without a device, so a change made in a silent game
        // isn't lost.
        EXPECT_EQ(engineConfig().soundVolume, 30);
    }
}

TEST_F(SoundTest, LoadingAppliesTheEffectiveVolumeAndTheNativePath) {
    start();
    ASSERT_TRUE(sounds.loadSound("click"));
    ASSERT_EQ(audio.samples.size(), 1u);
    AudioSample click = audio.samples.begin()->first;
    // The table spells this path with backslashes; it reaches the device with forward slashes.
    EXPECT_EQ(audio.paths[click], "gen/sound/click.wav");
    EXPECT_EQ(audio.sampleVolume(click), 30);  // 60 x 50 / 100

    // Loading twice counts as success and leaves a log line, but must not create a second sample.
    EXPECT_TRUE(sounds.loadSound("click"));
    EXPECT_TRUE(platform->logged("sound [click] already loaded"));
    EXPECT_EQ(audio.samples.size(), 1u);

    EXPECT_FALSE(sounds.loadSound("broken"));
    EXPECT_TRUE(platform->logged(
        "BASS_SampleLoad failed, BASS errorcode is 2. Sound [broken] has not been loaded"));
}

TEST_F(SoundTest, LoadingByKindTakesBothMusicKindsTogether) {
    start();
    sounds.loadSoundsOfKind(1);
    std::set<std::string> loaded;
    for (auto& p : audio.paths) loaded.insert(p.second);
    EXPECT_EQ(loaded, (std::set<std::string>{"theme.ogg", "theme2.ogg", "song.xm"}));

    sounds.loadSoundsOfKind(0);
    // Three music files plus two effects make five. The effect that fails to load adds no path,
    // and the entry of unknown kind is not picked up.
    EXPECT_EQ(audio.paths.size(), 5u);  // plus click and loop_fx; broken fails
}

TEST_F(SoundTest, MusicSampleFadesInFromSilenceToItsEffectiveVolume) {
    start();
    sounds.playSound("theme", 1000);  // music 50 x own 80
    Calls calls = takeCalls();
    // The order matters: the channel is set to silence before it starts, then slides to 50 x 80 /
    // 100 = 40. Started first, it would be heard at full level for a moment.
    ASSERT_EQ(calls.size(), 3u);
    AudioChannel c = channelOf(calls[0]);
    EXPECT_EQ(calls, (Calls{"volume " + ch(c) + " 0", "play " + ch(c) + " restart",
                            "slide " + ch(c) + " 40 1000"}));

    // No fade: started over at the sample's default volume.
    sounds.playSound("theme", 0);
    calls = takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    AudioChannel c2 = channelOf(calls[0]);
    EXPECT_NE(c2, c);
    EXPECT_EQ(calls[0], "play " + ch(c2) + " restart");
    // No volume call is needed, because a new channel begins with the sample's default volume,
    // already set to 40.
    EXPECT_EQ(FakeAudio::percent(audio.volumes[c2]), 40);

    // A negative fade means the default fade-in.
    sounds.setDefaultFadeIn(1500);
    // Loaded ahead of time so that its own device calls can be discarded and the next log holds
    // just the play.
    sounds.loadSound("tracker");
    takeCalls();
    sounds.playSound("tracker", -1);
    calls = takeCalls();
    ASSERT_EQ(calls.size(), 3u);
    // The tracker's own volume is 100, so it slides to the music group's 50, over the default 1500
    // ms.
    EXPECT_EQ(calls[2], "slide " + ch(channelOf(calls[0])) + " 50 1500");
}

TEST_F(SoundTest, EffectsStartOnANewChannelWithoutRestart) {
    start();
    sounds.playSound("click", 1000);
    sounds.playSound("click", 1000);
    Calls calls = takeCalls();
    // One call for each play: the requested fade of 1000 ms has no effect on effects, and no
    // volume call precedes the start.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(channelOf(calls[0]), channelOf(calls[1]));
    // The last word tells whether the channel was told to start over; "keep" means it wasn't.
    EXPECT_EQ(calls[0].substr(calls[0].rfind(' ')), " keep");
    EXPECT_TRUE(sounds.isSoundPlaying("click"));
}

TEST_F(SoundTest, GroupVolumesClampAndMusicGroupsMoveTogether) {
    start();
    sounds.playSound("theme", 0);
    // Loaded but not playing, to show that its volume follows the group all the same.
    sounds.loadSound("tracker");
    audio.calls.clear();

    // Addressed through the tracker group on purpose: the change has to reach group 1 and the one
    // music setting in the config.
    sounds.setSoundGroupVolume(2, 70);
    EXPECT_EQ(sounds.soundGroupVolume(1), 70);
    EXPECT_EQ(sounds.soundGroupVolume(2), 70);
    EXPECT_EQ(engineConfig().musicVolume, 70);
    EXPECT_EQ(engineConfig().soundVolume, 60);
    // The playing music sample changes at once (70 x 80 / 100), the tracker
    // music's own volume too.
    Calls calls = takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].substr(calls[0].rfind(' ')), " 56");
    EXPECT_EQ(calls[1].substr(calls[1].rfind(' ')), " 70");

    struct Case {
        int group, volume, stored;
    };
    // Values above 100 and below 0 are cut to the range, and the stored result is checked in both
    // the manager and the config.
    for (const Case& c : {Case{0, 130, 100}, Case{0, -5, 0}, Case{1, 150, 100}, Case{1, 0, 0}}) {
        sounds.setSoundGroupVolume(c.group, c.volume);
        EXPECT_EQ(sounds.soundGroupVolume(c.group), c.stored) << c.group << " " << c.volume;
        EXPECT_EQ(c.group == 0 ? engineConfig().soundVolume : engineConfig().musicVolume, c.stored);
    }
}

TEST_F(SoundTest, SwitchingMusic) {
    start();
    sounds.switchMusic("theme", 500, 700);
    Calls calls = takeCalls();
    // Three calls as in any faded start: volume 0, play, slide. The third argument is the fade-in,
    // so the slide takes 700 ms, not 500.
    ASSERT_EQ(calls.size(), 3u);
    AudioChannel theme = channelOf(calls[0]);
    EXPECT_EQ(calls[2], "slide " + ch(theme) + " 40 700");

    // To itself: nothing unless the restart setting is on.
    sounds.switchMusic("theme", 500, 700);
    EXPECT_TRUE(takeCalls().empty());
    sounds.setRestartMusicOnSwitch(true);
    sounds.switchMusic("theme", 500, 700);
    calls = takeCalls();
    // With restarting on, both fades are skipped: the sample is stopped at once and played again
    // from the beginning on a new channel.
    ASSERT_EQ(calls.size(), 2u);
    // The theme is the only sample loaded so far, so the first entry of the map is certain to be
    // it.
    AudioSample themeSample = audio.samples.begin()->first;
    EXPECT_EQ(calls[0], "stopSample " + ch(themeSample));
    AudioChannel restarted = channelOf(calls[1]);
    EXPECT_EQ(calls[1], "play " + ch(restarted) + " restart");

    // To another: the playing one fades out with the stop fade.
    sounds.switchMusic("theme2", 500, 0);
    calls = takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    // The fade-out must go to the channel of the restart; the one from the first start is no
    // longer current.
    EXPECT_EQ(calls[0], "fadeOut " + ch(restarted) + " 500");
    EXPECT_EQ(calls[1].substr(0, 5), "play ");

    // Effects are not music.
    sounds.switchMusic("click", 500, 0);
    EXPECT_TRUE(takeCalls().empty());
    sounds.stopMusic(0);
    // There is still music to stop, so the refused switch to an effect left the running music
    // alone. The second stop finds none and makes no call.
    EXPECT_EQ(takeCalls().size(), 1u);
    sounds.stopMusic(0);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SoundTest, SlideDownAndBackFollowsTheFrameClock) {
    engineConfig().soundVolume = 60;
    start();
    sounds.playSound("loop_fx", 0);
    AudioChannel c = channelOf(takeCalls()[0]);

    // Down to 30 within 500 ms, then held for 2000 ms. The way back is due after 500 + 2000 = 2500
    // ms, which is 20 frames of 125 ms.
    sounds.slideSoundVolumeAndBack("loop_fx", 30, 500, 2000);
    EXPECT_EQ(takeCalls(), (Calls{"slide " + ch(c) + " 30 500"}));

    runFrames(19);  // 2375 ms: held
    EXPECT_TRUE(takeCalls().empty());
    runFrames(1);  // 2500 ms: back to the normal volume over the same time
    EXPECT_EQ(takeCalls(), (Calls{"slide " + ch(c) + " 60 500"}));
    // The return happens once; its entry is gone afterwards, however many frames follow.
    runFrames(40);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SoundTest, SlidesNeedAPlayingSoundWithAChannel) {
    start();
    // The sound isn't playing, so the request is dropped; it isn't kept for a later start.
    sounds.slideSoundVolume("theme", 50, 100);
    EXPECT_TRUE(takeCalls().empty());
    sounds.playSound("theme", 0);
    AudioChannel c = channelOf(takeCalls()[0]);
    // 150 is cut to 100 and then scaled by the sound's own 80 alone: 100 x 80 / 100 = 80. The
    // music group's 50 plays no part in a slide's target.
    sounds.slideSoundVolume("theme", 150, 100);  // 100 x own 80
    EXPECT_EQ(takeCalls(), (Calls{"slide " + ch(c) + " 80 100"}));

    // Tracker music has no sample channel.
    sounds.playSound("tracker", 0);
    takeCalls();
    sounds.slideSoundVolume("tracker", 10, 100);
    sounds.slideSoundVolumeAndBack("tracker", 10, 100, 0);
    // Two frames would be enough for a slide back with no hold time (100 ms), so the empty log
    // shows that none was queued.
    runFrames(2);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SoundTest, StoppingAFadingMusicSampleDropsItsPendingSlideBack) {
    start();
    sounds.playSound("theme", 0);
    AudioChannel c = channelOf(takeCalls()[0]);
    // The return would be due after 100 + 100 = 200 ms, in the second frame. The four frames below
    // run well past that.
    sounds.slideSoundVolumeAndBack("theme", 10, 100, 100);
    sounds.stopSound("theme", -1);  // default fade-out
    Calls calls = takeCalls();
    // The log also holds the slide down, so only the last call is compared. A fade of -1 picks the
    // default fade-out, 3000 ms here.
    EXPECT_EQ(calls.back(), "fadeOut " + ch(c) + " 3000");
    runFrames(4);
    EXPECT_TRUE(takeCalls().empty());
    // The sound counts as stopped from the moment its fade-out begins, not when the channel falls
    // silent.
    EXPECT_FALSE(sounds.isSoundPlaying("theme"));
}

TEST_F(SoundTest, StopByKind) {
    start();
    // Never started: nothing at all.
    sounds.stopSound("theme", 100);
    sounds.stopSound("click", 0);
    EXPECT_TRUE(takeCalls().empty());

    sounds.playSound("click", 0);
    sounds.playSound("tracker", 0);
    AudioChannel tracker = channelOf(takeCalls()[1]);
    // Sample handles are assigned by the device, so the effect is looked up by its path.
    AudioSample click = 0;
    for (auto& p : audio.paths)
        if (p.second == "gen/sound/click.wav") click = p.first;
    sounds.stopSound("click", 200);
    sounds.stopSound("tracker", 0);
    // Each kind stops in its own way: an effect through its sample, which ends its channels at
    // once despite the 200 ms asked for, and tracker music through its single channel.
    EXPECT_EQ(takeCalls(), (Calls{"stopSample " + ch(click), "stop " + ch(tracker)}));
    // The playing mark is gone: a second stop does nothing.
    sounds.stopSound("tracker", 0);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SoundTest, UnknownNamesAreLoggedAndHarmless) {
    start();
    sounds.playSound("nope", 0);
    ASSERT_GE(platform->logLines.size(), 2u);
    const std::string& first = platform->logLines[platform->logLines.size() - 2];
    const std::string& second = platform->logLines.back();
    // The spelling in the expected text is that of the logged message; the two must match letter
    // for letter.
    EXPECT_NE(first.find("No such sound desriptor [nope]"), std::string::npos);
    EXPECT_NE(second.find("sound not found [nope]"), std::string::npos);

    platform->logLines.clear();
    EXPECT_FALSE(sounds.isSoundPlaying("nope"));
    sounds.switchMusic("nope", 0, 0);
    sounds.playSoundEx("nope", 50, 0, -1000);
    // Three requests with two lines each. A query or a switch also tries to find the sound, so it
    // reports both misses.
    EXPECT_EQ(platform->logLines.size(), 6u);  // descriptor and not-found, each time
    platform->logLines.clear();
    sounds.stopSound("nope", 0);
    sounds.slideSoundVolume("nope", 0, 0);
    sounds.slideSoundVolumeAndBack("nope", 0, 0, 0);
    // Stopping and sliding give up at the missing description and log one line each.
    EXPECT_EQ(platform->logLines.size(), 3u);  // only the descriptor misses
    EXPECT_FALSE(platform->logged("sound not found"));
    EXPECT_TRUE(takeCalls().empty());

    // An unknown kind loads nothing yet is no failure.
    EXPECT_TRUE(sounds.loadSound("odd"));
    sounds.playSound("odd", 0);
    EXPECT_TRUE(platform->logged("sound not found [odd]"));
}

TEST_F(SoundTest, PlaySoundExSetsWhatItIsGivenAndIgnoresTheGroup) {
    start();
    sounds.playSoundEx("click", 90, -50, -1000);
    Calls calls = takeCalls();
    ASSERT_EQ(calls.size(), 3u);
    AudioChannel c = channelOf(calls[0]);
    // The 90 goes out as given, lowered neither by the sound's own 50 nor by the group's 60. With
    // -1000 as frequency no frequency call is made, and the settings come before the start so that
    // the first moment already sounds right.
    EXPECT_EQ(calls, (Calls{"volume " + ch(c) + " 90", "pan " + ch(c) + " -50",
                            "play " + ch(c) + " keep"}));
    sounds.loadSound("tracker");
    takeCalls();
    sounds.playSoundEx("tracker", 90, 0, 22050);
    // Tracker music is ignored here, even when it is loaded.
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SoundTest, PauseAndResumeReachTheDeviceOnlyWhenEnabled) {
    // Before initSound the manager isn't enabled, so the device must not be touched.
    sounds.pauseAllSound();
    EXPECT_TRUE(audio.calls.empty());
    start();
    sounds.pauseAllSound();
    EXPECT_TRUE(audio.paused);
    sounds.resumeAllSound();
    // Resuming uses the device's start call, hence the second entry's name.
    EXPECT_EQ(takeCalls(), (Calls{"pause", "start"}));
}

// A short mono 16-bit WAV of a square wave.
std::string tinyWav() {
    // 22050 / 4 gives 5512 samples, a quarter of a second. The sign flips every 25 samples, so one
    // period is 50 samples, or 441 Hz.
    const int rate = 22050, samples = rate / 4;
    std::string data;
    for (int i = 0; i < samples; ++i) {
        std::int16_t v = (i / 25) % 2 ? 8000 : -8000;
        // WAV data is little-endian: low byte first, whatever the byte order of the machine. The
        // two helpers below do the same for the header fields.
        data.push_back(static_cast<char>(v & 0xFF));
        data.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
    };
    // The RIFF size counts what follows its own field: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36, plus the samples. The format fields say PCM, one channel,
    // 2 bytes per sample frame and 16 bits.
    return "RIFF" + u32(36 + data.size()) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

TEST(SdlAudio, PlaysAGeneratedWavOnTheSilentDevice) {
    ScopedFakePlatform platform;
    TempDir dir;
    std::string wav = dir.write("beep.wav", tinyWav());
    ASSERT_EQ(Lua::State::instance().doFile(
                  dir.write("sounds.lua", "SOUNDS = { beep = {'" + wav + "', 1, true, 100} }")),
              0);
    engineConfig().soundVolume = 50;
    engineConfig().musicVolume = 50;

    std::unique_ptr<platform::Audio> device = platform::createAudio();
    {
        // The inner block ends the manager's life before the device it points to is closed.
        SoundManager manager(device.get());
        ASSERT_TRUE(manager.initSound()) << platform->logLines.back();
        manager.playSound("beep", 200);
        EXPECT_TRUE(manager.isSoundPlaying("beep"));
        manager.updateSoundSlides();
        manager.slideSoundVolumeAndBack("beep", 10, 50, 0);
        manager.pauseAllSound();
        manager.resumeAllSound();
        manager.stopSound("beep", 0);
        EXPECT_FALSE(manager.isSoundPlaying("beep"));
        manager.switchMusic("beep", 0, 0);
        manager.stopMusic(20);
        manager.updateSoundSlides();
    }
    device->close();
    // Checked after the close, so an error logged while shutting down counts as well.
    EXPECT_FALSE(platform->logged("Error"));
}

TEST(SdlAudio, ChannelsFadeOutAndGiveWayToNewOnes) {
    TempDir dir;
    std::string wav = dir.write("beep.wav", tinyWav());
    std::unique_ptr<platform::Audio> device = platform::createAudio();
    ASSERT_TRUE(device->open(44100));
    // Up to three playbacks at once, and looping: the quarter-second sound can't run out during
    // the sleeps below, so a channel stops only through a fade, a takeover or an explicit stop.
    AudioSample sample = device->loadSample(wav, 3, true);
    ASSERT_NE(sample, 0u);
    EXPECT_EQ(device->loadSample(dir.file("none.wav"), 3, true), 0u);
    EXPECT_EQ(device->errorCode(), platform::kAudioFileFailed);
    {
        // A FIFO at a sound's name is not waited on.
        ASSERT_EQ(::mkfifo(dir.file("fifo.wav").c_str(), 0644), 0);
        testing_support::FifoWatchdog watchdog(dir.file("fifo.wav"));
        EXPECT_EQ(device->loadSample(dir.file("fifo.wav"), 3, true), 0u);
        EXPECT_EQ(device->loadMusic(dir.file("fifo.wav"), true), 0u);
        EXPECT_EQ(device->errorCode(), platform::kAudioFileFailed);
        EXPECT_FALSE(watchdog.fired()) << "the sound's open waited on the FIFO";
    }

    // A fourth channel of a three-playback sample takes over the first.
    AudioChannel first = device->sampleChannel(sample);
    ASSERT_TRUE(device->play(first, false));
    for (int i = 0; i < 2; ++i) device->play(device->sampleChannel(sample), false);
    AudioChannel fourth = device->sampleChannel(sample);
    // Asking for the fourth channel is what stops the first; the new one need not be playing yet.
    EXPECT_FALSE(device->isPlaying(first));
    ASSERT_TRUE(device->play(fourth, false));
    EXPECT_TRUE(device->isPlaying(fourth));

    // A fade-out stops the channel once its time has passed, not before; a
    // paused device holds it.
    device->fadeOutAndStop(fourth, 40);
    device->update();
    EXPECT_TRUE(device->isPlaying(fourth));
    device->pause();
    // 80 ms is twice the fade's length, so a fade that ran on during the pause would be over at
    // the next update.
    platform::sleepMs(80);
    device->update();
    EXPECT_TRUE(device->isPlaying(fourth));
    ASSERT_TRUE(device->start());
    platform::sleepMs(80);
    // The channel is stopped from within update(), so time passing alone is not enough; the call
    // has to follow the sleep.
    device->update();
    EXPECT_FALSE(device->isPlaying(fourth));

    device->stopSample(sample);
    device->close();
}

// Several names play one file (a click for the buttons and the curtain): the
// file is decoded once, yet each sample keeps its own defaults, loop and
// channels.
TEST(SdlAudio, SamplesOfOneFileShareItsSoundButPlayApart) {
    TempDir dir;
    std::string wav = dir.write("beep.wav", tinyWav());
    std::unique_ptr<platform::Audio> device = platform::createAudio();
    // The second round opens the same device object again, so decoded sound or handles kept
    // wrongly across close() would show up there.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "after a close");
        ASSERT_TRUE(device->open(44100));
        AudioSample once = device->loadSample(wav, 3, false);
        AudioSample looped = device->loadSample(wav, 1, true);
        ASSERT_NE(once, 0u);
        ASSERT_NE(looped, 0u);
        EXPECT_NE(once, looped);

        platform::AudioSampleInfo quiet;
        // Changes one sample's default volume only; the other, made from the same file, must still
        // report 1.0.
        quiet.volume = 0.2f;
        ASSERT_TRUE(device->setSampleInfo(once, quiet));
        platform::AudioSampleInfo other;
        ASSERT_TRUE(device->sampleInfo(looped, other));
        EXPECT_FLOAT_EQ(other.volume, 1.0f);

        AudioChannel a = device->sampleChannel(once);
        AudioChannel b = device->sampleChannel(looped);
        ASSERT_TRUE(device->play(a, false));
        ASSERT_TRUE(device->play(b, false));
        EXPECT_TRUE(device->isPlaying(a));
        EXPECT_TRUE(device->isPlaying(b));
        // Stopping by sample ends that sample's channels and must not reach the other's, although
        // both play the same decoded sound.
        device->stopSample(once);
        EXPECT_FALSE(device->isPlaying(a));
        EXPECT_TRUE(device->isPlaying(b));
        device->close();
    }
}

// The demo content pack's sounds, read the way the engine reads them: from
// the content folder, with "zest.lua" pulling in "sounds.lua".
TEST(SdlAudio, ContentPackSoundsLoadAndPlay) {
    ScopedFakePlatform platform;
    // The working directory belongs to the whole process, and the paths in the content are
    // relative to its folder, so the old one is remembered and restored, also when the test is
    // skipped.
    std::string previousDir = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    if (!platform::fileExists("gen/sound/click.wav")) {
        platform::changeDir(previousDir);
        GTEST_SKIP() << "the demo content has not been generated";
    }
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    std::unique_ptr<platform::Audio> device = platform::createAudio();
    {
        SoundManager manager(device.get());
        ASSERT_TRUE(manager.initSound());
        manager.loadSoundsOfKind(0);
        // Asking for kind 1 brings in tracker music as well.
        manager.loadSoundsOfKind(1);
        manager.playSound("click", -1);
        manager.playSound("select", -1);
        // No music is playing yet, so the stop fade of 0 has nothing to act on and the new piece
        // fades in over 500 ms.
        manager.switchMusic("music_demo", 0, 500);
        EXPECT_TRUE(manager.isSoundPlaying("click"));
        EXPECT_TRUE(manager.isSoundPlaying("music_demo"));
        manager.stopMusic(0);
    }
    device->close();
    platform::changeDir(previousDir);
    EXPECT_FALSE(platform->logged("Error")) << platform->logLines.back();
}

// Headless runs close the device at every end of the game: the dummy
// driver's thread sleeps a buffer's time between fills and the close waits
// that sleep out, which with the players' 46 ms buffer took up to a tenth of
// a second each time. The quickest of a few closes shows the buffer's length
// whatever else the machine is doing.
TEST(SdlAudio, TheSilentDeviceClosesWithoutWaitingOutALongBuffer) {
    std::unique_ptr<platform::Audio> device = platform::createAudio();
    // Starts at the largest duration, so the first measured close always replaces it.
    auto quickest = std::chrono::steady_clock::duration::max();
    for (int attempt = 0; attempt < 4; ++attempt) {
        ASSERT_TRUE(device->open(44100));
        // The timing means something only on the dummy driver; a real sound card would have its
        // own delays.
        ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
        ASSERT_TRUE(device->start());
        SDL_Delay(20);  // the device's thread is between two fills
        const auto began = std::chrono::steady_clock::now();
        device->close();
        quickest = std::min(quickest, std::chrono::steady_clock::now() - began);
    }
    // The limit lies clearly below the 46 ms of the long buffer and still leaves room for a busy
    // machine.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(quickest).count(), 25)
        << "milliseconds the quickest close took";
}

TEST(SdlAudio, ADeviceThatCannotOpenIsReported) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from getenv may become invalid when setenv changes the
    // variable. A null pointer is kept apart from an empty value, so an unset variable is unset
    // again below.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::unique_ptr<platform::Audio> device = platform::createAudio();
    bool opened = device->open(44100);
    // Result and error code are read before the close and checked after the environment is
    // restored, so a failure here doesn't carry the false driver name into other tests.
    int error = device->errorCode();
    device->close();
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(opened);
    EXPECT_EQ(error, platform::kAudioNoDriver);
    // After the failed open the device can still be called: loading gives the null handle, and
    // playing a handle it never gave out returns false.
    EXPECT_EQ(device->loadSample("x.wav", 3, false), 0u);
    EXPECT_FALSE(device->play(1, false));
}

}  // namespace
}  // namespace zest
