/*
 * Loads and plays the sounds that the Lua table SOUNDS describes, and controls their volumes and
 * fades, through one platform::Audio device. initSound must succeed before anything loads; from
 * then on resolve turns a name into an entry of sounds_, loading it at first use. Kind 0 is an
 * effect, kind 1 music held as a sample and kind 2 tracker music, and both music kinds share one
 * volume. updateSoundSlides counts frame time and starts the way back of slides that are due. The
 * free functions at the end forward to the single SoundManager.
 */
#include "z_sound.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/system.h"
#include "z_config.h"
#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"

namespace zest {

namespace {

constexpr int kMixFrequency = 44100;
// A sample sounds on at most this many channels at once.
constexpr int kMaxPlaybacks = 3;

int clampPercent(int v) { return std::clamp(v, 0, 100); }

// Nothing is clamped here: callers that need 0..100 clamp before, while playSoundEx passes its
// volume through as given.
float toVolume(int percent) { return static_cast<float>(percent) / 100.0f; }

// Also applied to group numbers, since a group has the same number as the kind of sound it holds.
bool isMusicKind(int kind) { return kind == 1 || kind == 2; }

}  // namespace

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

// A device passed in is only borrowed; ownAudio_ holds just the one that initSound creates itself.
SoundManager::SoundManager(platform::Audio* audio) : audio_(audio) {}

SoundManager::~SoundManager() = default;

// The order matters: the old device is closed while audio_ still points at it, then the owned one
// is destroyed, and only then is the pointer replaced. Sound stays disabled until initSound is
// called again.
void SoundManager::useAudio(platform::Audio* audio) {
    shutdownSound();
    ownAudio_.reset();
    audio_ = audio;
}

bool SoundManager::initSound() {
    EngineConfig& config = engineConfig();
    // The configured volumes are taken over first; the loop at the end passes them through
    // setSoundGroupVolume, which clamps them and writes them back to the configuration.
    groupVolume_[kSoundGroupEffects] = config.soundVolume;
    groupVolume_[kSoundGroupMusic] = config.musicVolume;
    groupVolume_[kSoundGroupTracker] = 100;
    enabled_ = true;

    // A device set earlier, by the constructor or useAudio, is kept; one is created only when
    // there is none.
    if (!audio_) {
        ownAudio_ = platform::createAudio();
        audio_ = ownAudio_.get();
    }
    // These start-up texts are part of the log format users and tools read.
    if (audio_->version() != platform::kAudioVersion) {
        enabled_ = false;
        ZLOG(kLogError, "BASS version 2.1 was not loaded. Incorrect BASS.DLL");
        return false;
    }
    if (!audio_->open(kMixFrequency)) {
        enabled_ = false;
        ZLOGF(kLogError, boost::format("BASS was not initialized, BASS errorcode is %1%") %
                             audio_->errorCode());
        return false;
    }
    if (!audio_->start()) {
        // The device was opened just above, so it is closed again before giving up.
        audio_->close();
        enabled_ = false;
        ZLOG(kLogError, "BASS_Start failed");
        return false;
    }
    // Group 2 is read after group 1 has set it, so both end with the music volume.
    for (int group = 0; group < 3; ++group) setSoundGroupVolume(group, groupVolume_[group]);
    return true;
}

// Reads the descriptor {path, kind, loop, volume} and loads what the kind asks for. True does not
// prove that an entry exists, because an unknown kind also returns true; resolve therefore looks
// the name up again.
bool SoundManager::loadSound(const std::string& name) {
    if (!enabled_) return false;
    // Keeping the stored entry preserves its channel and playing flag, which a second load would
    // overwrite.
    if (sounds_.count(name)) {
        ZLOGF(kLogNotice, boost::format("sound [%1%] already loaded") % name);
        return true;
    }
    std::string path;
    LoadedSound sound;
    bool loop = false;
    {
        // All fields are copied out inside this block, so the Lua value is gone before the audio
        // calls start.
        Lua::StackValue desc = Lua::descriptorEntry("SOUNDS", name);
        if (!desc.isTable()) {
            ZLOGF(kLogError, boost::format("No such sound desriptor [%1%]") % name);
            return false;
        }
        path = platform::nativePath(desc[1].toString());
        sound.kind = desc[2].toInt();
        loop = desc[3].toBool();
        sound.volume = desc[4].toInt();
    }

    if (sound.kind == 0 || sound.kind == 1) {
        sound.sample = audio_->loadSample(path, kMaxPlaybacks, loop);
        if (!sound.sample) {
            ZLOGF(kLogError, boost::format("BASS_SampleLoad failed, BASS errorcode is %1%. Sound "
                                           "[%2%] has not been loaded") %
                                 audio_->errorCode() % name);
            return false;
        }
        // The settings are read, changed and written back as a whole, so that only the pan differs
        // from what the device reported.
        platform::AudioSampleInfo info;
        if (!audio_->sampleInfo(sound.sample, info)) {
            ZLOGF(kLogError, boost::format("BASS_SampleGetInfo failed, BASS errorcode is %1%. "
                                           "Sound [%2%] has not been loaded") %
                                 audio_->errorCode() % name);
            return false;
        }
        info.pan = 0.0f;
        if (!audio_->setSampleInfo(sound.sample, info)) {
            ZLOGF(kLogError, boost::format("BASS_SampleSetInfo failed, BASS errorcode is %1%. "
                                           "Sound [%2%] has not been loaded") %
                                 audio_->errorCode() % name);
            return false;
        }
    } else if (sound.kind == 2) {
        // Tracker music always loops; the descriptor's loop flag is for samples.
        sound.music = audio_->loadMusic(path, true);
        if (!sound.music) {
            ZLOGF(kLogError, boost::format("BASS_MusicLoad failed, BASS errorcode is %1%. Sound "
                                           "[%2%] has not been loaded") %
                                 audio_->errorCode() % name);
            return false;
        }
    } else {
        return true;  // an unknown kind loads nothing
    }

    // Only a complete load gets this far. An entry of kind 0 or 1 thus has a sample, one of kind 2
    // has a music, and other kinds never enter the map.
    LoadedSound& stored = sounds_[name] = sound;
    applyGroupVolume(stored);
    return true;
}

// Goes through the SOUNDS table, not the loaded sounds, so it also names those not yet loaded.
// Asking for kind 1 or 2 gives the names of both.
std::vector<std::string> SoundManager::soundsOfKind(int kind) const {
    std::vector<std::string> wanted;
    if (!enabled_) return wanted;
    Lua::StackValue table = Lua::State::instance().global("SOUNDS");
    for (const std::string& name : table.keys()) {
        Lua::StackValue desc = table[name];
        // -1 marks an entry that is not a table, which matches none of the kinds 0 to 2.
        const int k = desc.isTable() ? desc[2].toInt() : -1;
        if (k == kind || (isMusicKind(kind) && isMusicKind(k))) wanted.push_back(name);
    }
    return wanted;
}

void SoundManager::loadSoundsOfKind(int kind) {
    for (const std::string& name : soundsOfKind(kind)) loadSound(name);
}

void SoundManager::playSound(const std::string& name, int fadeMs) {
    LoadedSound* sound = resolveOrLog(name);
    if (!sound) return;
    // A negative fade means the default one; 0 means no fade at all.
    if (fadeMs < 0) fadeMs = defaultFadeIn_;

    if (sound->kind == 0) {
        // An effect ignores the fade. Only the channel of the latest play is remembered, and
        // isSoundPlaying and the slides act on that one.
        sound->channel = audio_->sampleChannel(sound->sample);
        audio_->play(sound->channel, false);
    } else if (sound->kind == 1 || sound->kind == 2) {
        platform::AudioChannel channel = sound->music;
        // Music of kind 1 gets its channel from the sample and stores it. For kind 2 the music
        // handle serves as the channel, and sound->channel stays unset.
        if (sound->kind == 1) channel = sound->channel = audio_->sampleChannel(sound->sample);
        if (fadeMs >= 1) {
            // Silenced before it starts, so that nothing is heard at full volume ahead of the
            // slide. A group volume of 80 and a sound volume of 50 make the slide end at 0.4.
            audio_->setVolume(channel, 0.0f);
            audio_->play(channel, true);
            audio_->slideVolume(channel, toVolume(effectiveVolume(*sound)), fadeMs);
        } else {
            audio_->play(channel, true);
        }
    }
    // Means started and not yet stopped by stopSound. A sound that runs out by itself keeps the
    // flag, which is why isSoundPlaying asks the device instead.
    sound->playing = true;
}

// Plays a sample with its own settings, made on the channel before it starts. The volume given
// here replaces the product of group and sound volume, and a pan of -50 becomes -0.5. Tracker
// music is left out because it has no sample channel.
void SoundManager::playSoundEx(const std::string& name, int volume, int pan, int frequency) {
    LoadedSound* sound = resolveOrLog(name);
    if (!sound || (sound->kind != 0 && sound->kind != 1)) return;
    sound->channel = audio_->sampleChannel(sound->sample);
    if (frequency != kSoundUnchanged) audio_->setFrequency(sound->channel, frequency);
    if (volume != kSoundUnchanged) audio_->setVolume(sound->channel, toVolume(volume));
    if (pan != kSoundUnchanged) audio_->setPan(sound->channel, static_cast<float>(pan) / 100.0f);
    audio_->play(sound->channel, false);
    sound->playing = true;
}

bool SoundManager::isSoundPlaying(const std::string& name) {
    LoadedSound* sound = resolveOrLog(name);
    if (!sound) return false;
    return audio_->isPlaying(sound->kind == 2 ? sound->music : sound->channel);
}

void SoundManager::stopSound(const std::string& name, int fadeMs) {
    LoadedSound* sound = resolve(name);
    // resolve may load the sound just to find it is not playing; the call then ends without
    // effect.
    if (!sound || !sound->playing) return;
    if (fadeMs < 0) fadeMs = defaultFadeOut_;

    if (sound->kind == 0) {
        // Effects are stopped through the sample, not the remembered channel, which is only the
        // latest of several that may sound. The fade is not used.
        audio_->stopSample(sound->sample);
    } else if (sound->kind == 1) {
        if (fadeMs >= 1) {
            // A pending slide back would raise the fading channel again.
            platform::AudioChannel channel = sound->channel;
            slides_.erase(
                std::remove_if(slides_.begin(), slides_.end(),
                               [channel](const SlideEntry& e) { return e.channel == channel; }),
                slides_.end());
            audio_->fadeOutAndStop(channel, fadeMs);
        } else {
            audio_->stopSample(sound->sample);
        }
    } else if (sound->kind == 2) {
        if (fadeMs >= 1)
            audio_->fadeOutAndStop(sound->music, fadeMs);
        else
            audio_->stop(sound->music);
    }
    sound->playing = false;
}

// Stops one music at most, the one lastPlayingMusic picks.
void SoundManager::stopMusic(int fadeMs) {
    std::string name;
    if (lastPlayingMusic(&name)) stopSound(name, fadeMs);
}

void SoundManager::switchMusic(const std::string& name, int stopFadeMs, int playFadeMs) {
    LoadedSound* sound = resolveOrLog(name);
    if (!sound || sound->kind == 0) return;
    // Music that is already playing goes on undisturbed, or starts over without fades when
    // restartOnSwitch_ is set; the two fade arguments have no effect then.
    if (sound->playing) {
        if (restartOnSwitch_) {
            stopSound(name, 0);
            playSound(name, 0);
        }
        return;
    }
    // Must come before playSound: once the new music is flagged as playing, lastPlayingMusic could
    // pick it and stop the wrong one.
    stopMusic(stopFadeMs);
    playSound(name, playFadeMs);
}

void SoundManager::slideSoundVolume(const std::string& name, int percent, int ms) {
    LoadedSound* sound = resolve(name);
    if (!sound || !sound->playing) return;
    slideChannel(*sound, percent, ms);
}

// Queues the way back, then starts the way there. With ms = 500 and holdMs = 1000,
// updateSoundSlides starts the return after 1500 ms, and it takes another 500 ms.
void SoundManager::slideSoundVolumeAndBack(const std::string& name, int percent, int ms,
                                           int holdMs) {
    LoadedSound* sound = resolve(name);
    if (!sound) return;
    SlideEntry entry;
    entry.channel = sound->channel;
    // Fixed at the time of the call: a group volume changed during the slide does not alter the
    // level it returns to.
    entry.normalVolume = effectiveVolume(*sound);
    entry.durationMs = ms;
    entry.holdMs = holdMs;
    slides_.push_back(entry);
    slideChannel(*sound, percent, ms);
}

void SoundManager::setSoundGroupVolume(int group, int volume) {
    if (group < 0 || group > 2) return;
    volume = clampPercent(volume);
    // The two music groups move together, so setting either one changes both and reaches the
    // sounds of both kinds.
    if (isMusicKind(group)) {
        groupVolume_[kSoundGroupMusic] = groupVolume_[kSoundGroupTracker] = volume;
    } else {
        groupVolume_[group] = volume;
    }
    for (auto& entry : sounds_) {
        LoadedSound& sound = entry.second;
        bool inGroup = isMusicKind(group) ? isMusicKind(sound.kind) : sound.kind == group;
        if (inGroup) applyGroupVolume(sound);
    }
    // Keeps the configuration in step with the groups, as initSound reads its start values from
    // there.
    EngineConfig& config = engineConfig();
    config.soundVolume = groupVolume_[kSoundGroupEffects];
    config.musicVolume = groupVolume_[kSoundGroupMusic];
}

int SoundManager::soundGroupVolume(int group) const {
    return group >= 0 && group <= 2 ? groupVolume_[group] : 0;
}

// Acts on the whole device and leaves the playing flags alone, so stopSound still works on paused
// sounds.
void SoundManager::pauseAllSound() {
    if (enabled_) audio_->pause();
}

void SoundManager::resumeAllSound() {
    if (enabled_) audio_->start();
}

void SoundManager::updateSoundSlides() {
    if (enabled_) audio_->update();
    int delta = getFrameDeltaMs();
    for (SlideEntry& e : slides_) {
        e.elapsedMs += delta;
        // The loop starts the way back and the erase below uses the same condition, so each entry
        // fires once and is gone in the same call. An entry without a channel is dropped with no
        // slide.
        if (e.elapsedMs >= e.durationMs + e.holdMs && e.channel)
            audio_->slideVolume(e.channel, toVolume(e.normalVolume), e.durationMs);
    }
    slides_.erase(
        std::remove_if(slides_.begin(), slides_.end(),
                       [](const SlideEntry& e) { return e.elapsedMs >= e.durationMs + e.holdMs; }),
        slides_.end());
}

// Returns null when the sound could not be loaded. The pointer leads into sounds_, so it must not
// be kept past shutdownSound, which empties the map.
SoundManager::LoadedSound* SoundManager::resolve(const std::string& name) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        loadSound(name);
        it = sounds_.find(name);
    }
    return it == sounds_.end() ? nullptr : &it->second;
}

SoundManager::LoadedSound* SoundManager::resolveOrLog(const std::string& name) {
    LoadedSound* sound = resolve(name);
    if (!sound) ZLOGF(kLogError, boost::format("sound not found [%1%]") % name);
    return sound;
}

// The kind serves as the index into groupVolume_, hence the range check.
int SoundManager::groupVolumeOf(const LoadedSound& sound) const {
    return sound.kind >= 0 && sound.kind <= 2 ? groupVolume_[sound.kind] : 0;
}

// Whole-number percent, cut toward zero: group 33 and sound 50 give 16. The outer clamp catches
// sound volumes out of range, such as 80 * 200 / 100 = 160, which becomes 100.
int SoundManager::effectiveVolume(const LoadedSound& sound) const {
    return clampPercent(clampPercent(groupVolumeOf(sound)) * sound.volume / 100);
}

void SoundManager::applyGroupVolume(LoadedSound& sound) {
    float volume = toVolume(effectiveVolume(sound));
    if (sound.kind == 0 || sound.kind == 1) {
        platform::AudioSampleInfo info;
        if (audio_->sampleInfo(sound.sample, info)) {
            info.volume = volume;
            audio_->setSampleInfo(sound.sample, info);
        }
        // Music that is already running also gets the volume on its channel; for effects only the
        // sample's settings change.
        if (sound.kind == 1 && sound.playing) audio_->setVolume(sound.channel, volume);
    } else if (sound.kind == 2) {
        audio_->setVolume(sound.music, volume);
    }
}

// Tracker music has no sample channel, so a slide of it changes nothing.
void SoundManager::slideChannel(const LoadedSound& sound, int percent, int ms) {
    if (!sound.channel) return;
    // The percent takes the place of the group volume: 50 with a sound volume of 80 gives 40,
    // whatever the group is set to.
    int target = clampPercent(clampPercent(percent) * sound.volume / 100);
    audio_->slideVolume(sound.channel, toVolume(target), ms);
}

// The stored handles belong to the closed device, so sounds and pending slides go with it. audio_
// stays set, and initSound can open the same device again.
void SoundManager::shutdownSound() {
    if (audio_) audio_->close();  // frees every sample and music with the device
    sounds_.clear();
    slides_.clear();
    enabled_ = false;
}

// "Last" is by the order of sounds_, not by start time. The name is rewritten at each match and so
// ends up matching the returned entry; with no match it is left as it was.
SoundManager::LoadedSound* SoundManager::lastPlayingMusic(std::string* name) {
    LoadedSound* last = nullptr;
    for (auto& entry : sounds_) {
        if (isMusicKind(entry.second.kind) && entry.second.playing) {
            last = &entry.second;
            if (name) *name = entry.first;
        }
    }
    return last;
}

// These forward to the shared instance, which is built at the first call and sees no device until
// initSound or useAudio supplies one, unless its constructor was given one.
bool initSound() { return SoundManager::instance().initSound(); }
void shutdownSound() { SoundManager::instance().shutdownSound(); }
bool loadSound(const std::string& name) { return SoundManager::instance().loadSound(name); }
std::vector<std::string> soundsOfKind(int kind) {
    return SoundManager::instance().soundsOfKind(kind);
}
void loadSoundsOfKind(int kind) { SoundManager::instance().loadSoundsOfKind(kind); }
void playSound(const std::string& name, int fadeMs) {
    SoundManager::instance().playSound(name, fadeMs);
}
void playSoundEx(const std::string& name, int volume, int pan, int frequency) {
    SoundManager::instance().playSoundEx(name, volume, pan, frequency);
}
bool isSoundPlaying(const std::string& name) {
    return SoundManager::instance().isSoundPlaying(name);
}
void stopSound(const std::string& name, int fadeMs) {
    SoundManager::instance().stopSound(name, fadeMs);
}
void stopMusic(int fadeMs) { SoundManager::instance().stopMusic(fadeMs); }
void switchMusic(const std::string& name, int stopFadeMs, int playFadeMs) {
    SoundManager::instance().switchMusic(name, stopFadeMs, playFadeMs);
}
void slideSoundVolume(const std::string& name, int percent, int ms) {
    SoundManager::instance().slideSoundVolume(name, percent, ms);
}
void slideSoundVolumeAndBack(const std::string& name, int percent, int ms, int holdMs) {
    SoundManager::instance().slideSoundVolumeAndBack(name, percent, ms, holdMs);
}
void setSoundGroupVolume(int group, int volume) {
    SoundManager::instance().setSoundGroupVolume(group, volume);
}
void pauseAllSound() { SoundManager::instance().pauseAllSound(); }
void resumeAllSound() { SoundManager::instance().resumeAllSound(); }
void updateSoundSlides() { SoundManager::instance().updateSoundSlides(); }

}  // namespace zest
