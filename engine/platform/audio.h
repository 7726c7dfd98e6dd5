// The engine's audio device: samples played on channels, and music.
//
// A sample is a sound held in memory (WAV or OGG) that can play on several
// channels at once; each `sampleChannel` call hands out a new playback
// channel of it. A music (tracker modules MOD/XM/IT/S3M, or a streamed file)
// is a channel of its own, returned by `loadMusic`. Channel operations accept
// both kinds. Volumes are 0..1, pans -1 (left) .. 1 (right). A handle of 0
// means "none"; operations on 0 or on a handle that is no longer valid do
// nothing (queries answer false).
//
// The SDL2_mixer backend lives in platform/sdl/; the sound manager speaks
// only to this interface, so tests can hand it a recording fake.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <cstdint>
#include <memory>
#include <string>

namespace zest {
namespace platform {

using AudioSample = std::uint32_t;
using AudioChannel = std::uint32_t;

// The version this layer reports: 2.1, the minor number in the high word and
// the major number in the low word. The sound manager checks for exactly it.
constexpr std::uint32_t kAudioVersion = 0x10002;

// Error codes reported by `Audio::errorCode`.
enum AudioError : int {
    kAudioOk = 0,
    kAudioNoDriver = 1,    // the audio subsystem could not start
    kAudioNoDevice = 2,    // no output device could be opened
    kAudioNotOpen = 3,     // the call needs an open device
    kAudioFileFailed = 4,  // the file is missing or its format is not supported
    kAudioBadHandle = 5,
};

// What `sampleInfo` and `setSampleInfo` exchange: the defaults every new
// channel of the sample starts with.
struct AudioSampleInfo {
    float volume = 1.0f;
    float pan = 0.0f;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual std::uint32_t version() const = 0;
    // The code of the last failed call (an `AudioError`).
    virtual int errorCode() const = 0;

    // --- device ----------------------------------------------------------------
    // Opens the output device at the given mixing rate.
    virtual bool open(int frequency) = 0;
    // Frees every sample and music and closes the device.
    virtual void close() = 0;
    // Starts (or resumes) output of everything.
    virtual bool start() = 0;
    // Pauses output of everything; channels keep their place.
    virtual void pause() = 0;
    // Advances volume slides; called once per frame.
    virtual void update() = 0;

    // --- samples -----------------------------------------------------------------
    // Loads a WAV or OGG file; at most `maxPlaybacks` channels of it sound at
    // once (a further channel takes over the one that started first). 0 on
    // failure.
    virtual AudioSample loadSample(const std::string& path, int maxPlaybacks, bool loop) = 0;
    virtual bool sampleInfo(AudioSample sample, AudioSampleInfo& info) const = 0;
    virtual bool setSampleInfo(AudioSample sample, const AudioSampleInfo& info) = 0;
    // A new channel of the sample, not yet playing, with the sample's default
    // volume and pan. 0 on failure.
    virtual AudioChannel sampleChannel(AudioSample sample) = 0;
    // Stops every channel of the sample.
    virtual void stopSample(AudioSample sample) = 0;

    // --- music ---------------------------------------------------------------------
    // Loads a tracker module or a streamed file. 0 on failure.
    virtual AudioChannel loadMusic(const std::string& path, bool loop) = 0;

    // --- channels ------------------------------------------------------------------
    // Starts the channel. A channel that is already playing goes on unless
    // `restart` asks to start it from the beginning. Starting a channel ends
    // a fade-out that was stopping it.
    virtual bool play(AudioChannel channel, bool restart) = 0;
    // Stops the channel at once.
    virtual void stop(AudioChannel channel) = 0;
    virtual bool isPlaying(AudioChannel channel) const = 0;
    // Sets the volume at once, ending a slide towards a volume (a fade-out
    // that stops the channel goes on; the volume applies to its next start).
    virtual void setVolume(AudioChannel channel, float volume) = 0;
    virtual void setPan(AudioChannel channel, float pan) = 0;
    // Playback rate in Hz; a backend that cannot resample ignores it.
    virtual void setFrequency(AudioChannel channel, int hz) = 0;
    // Slides the volume from where it is to `volume` over `ms` milliseconds.
    virtual void slideVolume(AudioChannel channel, float volume, int ms) = 0;
    // Slides the volume to silence over `ms` and then stops the channel; its
    // volume is back to the value before the fade for the next start.
    virtual void fadeOutAndStop(AudioChannel channel, int ms) = 0;
};

// The SDL2_mixer backend; never null (a device that cannot open is reported
// by `open`).
std::unique_ptr<Audio> createAudio();

}  // namespace platform
}  // namespace zest
