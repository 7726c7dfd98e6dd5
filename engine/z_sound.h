// Sounds and music by name.
//
// Every sound is described in the `SOUNDS` table: SOUNDS[name] =
// { file path, kind, loop, own volume in percent }, kind 0 an effect sample,
// 1 a music sample, 2 tracker music. A sound loads on first use (or in bulk
// by kind) and belongs to the group of its kind; groups 1 and 2 share the
// music volume, group 0 has the effects volume, and both are kept in the
// engine configuration. Without a working audio device nothing loads and
// nothing sounds; the game goes on silently.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zest {
namespace platform {
// The audio device (platform/audio.h, private to the engine).
class Audio;
using AudioSample = std::uint32_t;
using AudioChannel = std::uint32_t;
}  // namespace platform

// Passed as a fade time, takes the manager's default fade-in (playing) or
// fade-out (stopping); any negative fade does the same.
constexpr int kDefaultFade = -1000;
// Passed to `playSoundEx` as the volume, pan or frequency, leaves it as it is.
constexpr int kSoundUnchanged = -1000;

enum SoundGroup : int {
    kSoundGroupEffects = 0,
    kSoundGroupMusic = 1,
    kSoundGroupTracker = 2,
};

class SoundManager {
public:
    // The manager of the running game.
    static SoundManager& instance();

    // A manager on the given audio device (not owned); with none, `initSound`
    // opens the SDL2_mixer device.
    explicit SoundManager(platform::Audio* audio = nullptr);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    platform::Audio* audio() const { return audio_; }
    // Puts a stopped manager on the given device (not owned) from the next
    // `initSound` on; with none, that call opens the SDL2_mixer device again.
    void useAudio(platform::Audio* audio);
    bool enabled() const { return enabled_; }

    bool initSound();
    // Closes the device `initSound` opened and forgets every loaded sound;
    // a later `initSound` starts afresh. Called at engine shutdown.
    void shutdownSound();
    bool loadSound(const std::string& name);
    // The `SOUNDS` entries of a kind (the music kinds count as one), in the
    // table's order; none while sound is off. Loading them one by one is
    // what `loadSoundsOfKind` does at once.
    std::vector<std::string> soundsOfKind(int kind) const;
    void loadSoundsOfKind(int kind);

    // A negative fade means the default fade-in.
    void playSound(const std::string& name, int fadeMs);
    // `kSoundUnchanged` for volume (percent), pan (-100..100) or frequency
    // (Hz) leaves it as it is. Effects and music samples only; the group volume does not apply.
    void playSoundEx(const std::string& name, int volume, int pan, int frequency);
    bool isSoundPlaying(const std::string& name);
    // A negative fade means the default fade-out.
    void stopSound(const std::string& name, int fadeMs);
    void stopMusic(int fadeMs);
    void switchMusic(const std::string& name, int stopFadeMs, int playFadeMs);
    void slideSoundVolume(const std::string& name, int percent, int ms);
    // Slides down now and back to the sound's effective volume once
    // `ms + holdMs` have passed (counted by `updateSoundSlides`).
    void slideSoundVolumeAndBack(const std::string& name, int percent, int ms, int holdMs);

    void setSoundGroupVolume(int group, int volume);
    int soundGroupVolume(int group) const;

    void pauseAllSound();
    void resumeAllSound();
    // Once per frame, with the frame clock.
    void updateSoundSlides();

    void setDefaultFadeIn(int ms) { defaultFadeIn_ = ms; }
    void setDefaultFadeOut(int ms) { defaultFadeOut_ = ms; }
    // Whether `switchMusic` to the music already playing starts it over.
    void setRestartMusicOnSwitch(bool restart) { restartOnSwitch_ = restart; }
    int defaultFadeIn() const { return defaultFadeIn_; }
    int defaultFadeOut() const { return defaultFadeOut_; }
    bool restartMusicOnSwitch() const { return restartOnSwitch_; }

private:
    struct LoadedSound {
        int kind = 0;
        int volume = 100;  // own volume, percent
        platform::AudioSample sample = 0;
        platform::AudioChannel music = 0;
        platform::AudioChannel channel = 0;  // last started channel of the sample
        bool playing = false;
    };
    struct SlideEntry {
        platform::AudioChannel channel = 0;
        int normalVolume = 0;
        int durationMs = 0;
        int holdMs = 0;
        int elapsedMs = 0;
    };

    LoadedSound* resolve(const std::string& name);
    LoadedSound* resolveOrLog(const std::string& name);
    int effectiveVolume(const LoadedSound& sound) const;
    int groupVolumeOf(const LoadedSound& sound) const;
    void applyGroupVolume(LoadedSound& sound);
    void slideChannel(const LoadedSound& sound, int percent, int ms);
    LoadedSound* lastPlayingMusic(std::string* name);

    platform::Audio* audio_ = nullptr;
    std::unique_ptr<platform::Audio> ownAudio_;
    bool enabled_ = false;
    int groupVolume_[3] = {0, 0, 0};
    // Ordered by name: `stopMusic` and `switchMusic` pick the last playing
    // music in this order.
    std::map<std::string, LoadedSound> sounds_;
    std::vector<SlideEntry> slides_;
    int defaultFadeIn_ = 5000;
    int defaultFadeOut_ = 3000;
    bool restartOnSwitch_ = false;
};

// The running game's manager, by the names the rest of the program uses.
bool initSound();
void shutdownSound();
bool loadSound(const std::string& name);
std::vector<std::string> soundsOfKind(int kind);
void loadSoundsOfKind(int kind);
void playSound(const std::string& name, int fadeMs);
void playSoundEx(const std::string& name, int volume, int pan, int frequency);
bool isSoundPlaying(const std::string& name);
void stopSound(const std::string& name, int fadeMs);
void stopMusic(int fadeMs);
void switchMusic(const std::string& name, int stopFadeMs, int playFadeMs);
void slideSoundVolume(const std::string& name, int percent, int ms);
void slideSoundVolumeAndBack(const std::string& name, int percent, int ms, int holdMs);
void setSoundGroupVolume(int group, int volume);
void pauseAllSound();
void resumeAllSound();
void updateSoundSlides();

}  // namespace zest
