// The audio device on SDL2_mixer.
//
// Samples are Mix_Chunks, one per file however many samples are loaded from
// it; each channel handle of a sample borrows a mixer
// channel while it plays (the mixer channel remembers which handle started
// it, so a handle whose sound ended and whose mixer channel went to another
// sound no longer counts as playing). Music is a Mix_Music; the mixer plays
// one at a time, so starting a music ends the one that was playing.
// Volume slides are stepped by `update` against SDL's millisecond clock and
// stand still while output is paused.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/kept_files.h"
#include "platform/sdl/sdl_files.h"

namespace zest {
namespace platform {

namespace {

constexpr int kMixerChannels = 32;

// Frames the mixer fills at a time on the driver named. A buffer of 2048
// frames (46 ms at 44100 Hz) plays without gaps on a busy machine. SDL's
// dummy driver, which headless runs use, plays to nothing: its thread only
// sleeps a buffer's time after each fill, and closing the device waits that
// sleep out, about a tenth of a second at every end of the game. There a
// short buffer lets the close end at once; the sound it mixes is the same.
int mixerChunkFrames(const char* driver) {
    return driver && std::string(driver) == "dummy" ? 256 : 2048;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

struct Slide {
    bool active = false;
    bool stopAtEnd = false;
    float from = 0.0f, to = 0.0f;
    float restore = 0.0f;  // volume for the next start after a fade-out
    Uint32 startMs = 0;
    int ms = 0;
};

struct SampleRec {
    Mix_Chunk* chunk = nullptr;
    int maxPlaybacks = 1;
    bool loop = false;
    AudioSampleInfo info;
    std::vector<AudioChannel> channels;
};

struct ChannelRec {
    AudioSample sample = 0;      // sample channels
    Mix_Music* music = nullptr;  // music
    bool loop = false;
    int mixChannel = -1;
    float volume = 1.0f;
    float pan = 0.0f;
    unsigned startSeq = 0;
    Slide slide;
};

class SdlAudio : public Audio {
public:
    ~SdlAudio() override {
        // After SDL has been shut down as a whole there is nothing left to
        // close; the memory goes with the process.
        if (opened_ && SDL_WasInit(SDL_INIT_AUDIO)) close();
    }

    std::uint32_t version() const override { return kAudioVersion; }
    int errorCode() const override { return error_; }

    bool open(int frequency) override {
        if (opened_) return true;
        // SIGTERM and SIGINT stay the engine's, as in the window's start.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(kAudioNoDriver);
        if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2,
                          mixerChunkFrames(SDL_GetCurrentAudioDriver())) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return fail(kAudioNoDevice);
        }
        // Decoders that are not installed only narrow the formats that load.
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MOD);
        Mix_AllocateChannels(kMixerChannels);
        mixerOwner_.assign(kMixerChannels, 0);
        opened_ = true;
        paused_ = false;
        error_ = kAudioOk;
        return true;
    }

    void close() override {
        if (!opened_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& chunk : chunks_)
            if (!kept_files::isKept(chunk.second)) Mix_FreeChunk(chunk.second);
        for (auto& c : channels_)
            if (c.second.music) Mix_FreeMusic(c.second.music);
        chunks_.clear();
        samples_.clear();
        channels_.clear();
        mixerOwner_.clear();
        currentMusic_ = 0;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened_ = false;
        paused_ = false;
    }

    bool start() override {
        if (!opened_) return fail(kAudioNotOpen);
        if (paused_) {
            Mix_Resume(-1);
            Mix_ResumeMusic();
            Uint32 pausedFor = SDL_GetTicks() - pausedAt_;
            for (auto& c : channels_) c.second.slide.startMs += pausedFor;
            paused_ = false;
        }
        return true;
    }

    void pause() override {
        if (!opened_ || paused_) return;
        Mix_Pause(-1);
        Mix_PauseMusic();
        paused_ = true;
        pausedAt_ = SDL_GetTicks();
    }

    void update() override {
        if (!opened_ || paused_) return;
        Uint32 now = SDL_GetTicks();
        for (auto& entry : channels_) {
            ChannelRec& c = entry.second;
            Slide& s = c.slide;
            if (!s.active) continue;
            Uint32 elapsed = now - s.startMs;
            float f = s.ms > 0 ? std::min(1.0f, static_cast<float>(elapsed) / s.ms) : 1.0f;
            c.volume = s.from + (s.to - s.from) * f;
            applyVolume(entry.first, c);
            if (f >= 1.0f) {
                if (s.stopAtEnd)
                    stop(entry.first);  // ends the slide and restores the volume
                else
                    s.active = false;
            }
        }
    }

    AudioSample loadSample(const std::string& path, int maxPlaybacks, bool loop) override {
        if (!opened_) return fail(kAudioNotOpen);
        Mix_Chunk* chunk = chunkOf(path);
        if (!chunk) return fail(kAudioFileFailed);
        SampleRec rec;
        rec.chunk = chunk;
        rec.maxPlaybacks = std::max(1, maxPlaybacks);
        rec.loop = loop;
        AudioSample id = nextHandle_++;
        samples_[id] = rec;
        return id;
    }

    bool sampleInfo(AudioSample sample, AudioSampleInfo& info) const override {
        auto it = samples_.find(sample);
        if (it == samples_.end()) return fail(kAudioBadHandle);
        info = it->second.info;
        return true;
    }

    bool setSampleInfo(AudioSample sample, const AudioSampleInfo& info) override {
        auto it = samples_.find(sample);
        if (it == samples_.end()) return fail(kAudioBadHandle);
        it->second.info.volume = std::clamp(info.volume, 0.0f, 1.0f);
        it->second.info.pan = std::clamp(info.pan, -1.0f, 1.0f);
        return true;
    }

    AudioChannel sampleChannel(AudioSample sample) override {
        auto it = samples_.find(sample);
        if (it == samples_.end()) return fail(kAudioBadHandle);
        SampleRec& s = it->second;
        if (static_cast<int>(s.channels.size()) >= s.maxPlaybacks) {
            // Reuse a silent channel, else take over the one that started first.
            auto victim = std::find_if(s.channels.begin(), s.channels.end(),
                                       [this](AudioChannel c) { return !isPlaying(c); });
            if (victim == s.channels.end())
                victim = std::min_element(s.channels.begin(), s.channels.end(),
                                          [this](AudioChannel a, AudioChannel b) {
                                              return channels_[a].startSeq < channels_[b].startSeq;
                                          });
            stop(*victim);
            channels_.erase(*victim);
            s.channels.erase(victim);
        }
        ChannelRec rec;
        rec.sample = sample;
        rec.loop = s.loop;
        rec.volume = s.info.volume;
        rec.pan = s.info.pan;
        AudioChannel id = nextHandle_++;
        channels_[id] = rec;
        s.channels.push_back(id);
        return id;
    }

    void stopSample(AudioSample sample) override {
        auto it = samples_.find(sample);
        if (it == samples_.end()) return;
        for (AudioChannel c : it->second.channels) stop(c);
    }

    AudioChannel loadMusic(const std::string& path, bool loop) override {
        if (!opened_) return fail(kAudioNotOpen);
        SDL_RWops* stream = openContentStream(path);
        // The music reads its file as it plays: the stream goes with it.
        Mix_Music* music = stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
        if (!music) return fail(kAudioFileFailed);
        ChannelRec rec;
        rec.music = music;
        rec.loop = loop;
        AudioChannel id = nextHandle_++;
        channels_[id] = rec;
        return id;
    }

    bool play(AudioChannel channel, bool restart) override {
        ChannelRec* c = find(channel);
        if (!c) return fail(kAudioBadHandle);
        if (c->slide.active && c->slide.stopAtEnd) {
            c->volume = c->slide.restore;
            c->slide.active = false;
        }
        if (isPlaying(channel)) {
            if (!restart) return true;
            haltPlayback(channel, *c);
        }
        c->startSeq = ++startSeq_;
        if (c->music) {
            if (Mix_PlayMusic(c->music, c->loop ? -1 : 1) != 0) return fail(kAudioFileFailed);
            currentMusic_ = channel;
            applyVolume(channel, *c);
            if (paused_) Mix_PauseMusic();
            return true;
        }
        Mix_Chunk* chunk = samples_[c->sample].chunk;
        int mix = Mix_PlayChannel(-1, chunk, c->loop ? -1 : 0);
        if (mix < 0) {
            // Every mixer channel is busy: make room rather than drop the sound.
            int count = Mix_AllocateChannels(-1) * 2;
            Mix_AllocateChannels(count);
            mixerOwner_.resize(count, 0);
            mix = Mix_PlayChannel(-1, chunk, c->loop ? -1 : 0);
            if (mix < 0) return fail(kAudioNoDevice);
        }
        if (mix >= static_cast<int>(mixerOwner_.size())) mixerOwner_.resize(mix + 1, 0);
        mixerOwner_[mix] = channel;
        c->mixChannel = mix;
        applyVolume(channel, *c);
        applyPan(channel, *c);
        if (paused_) Mix_Pause(mix);
        return true;
    }

    void stop(AudioChannel channel) override {
        ChannelRec* c = find(channel);
        if (!c) return;
        if (c->slide.active && c->slide.stopAtEnd) c->volume = c->slide.restore;
        c->slide.active = false;
        haltPlayback(channel, *c);
    }

    bool isPlaying(AudioChannel channel) const override {
        auto it = channels_.find(channel);
        if (it == channels_.end()) return false;
        const ChannelRec& c = it->second;
        if (c.music) return currentMusic_ == channel && Mix_PlayingMusic();
        return ownsMixer(channel, c) && Mix_Playing(c.mixChannel);
    }

    void setVolume(AudioChannel channel, float volume) override {
        ChannelRec* c = find(channel);
        if (!c) return;
        volume = std::clamp(volume, 0.0f, 1.0f);
        if (c->slide.active && c->slide.stopAtEnd) {
            c->slide.restore = volume;
            return;
        }
        c->slide.active = false;
        c->volume = volume;
        applyVolume(channel, *c);
    }

    void setPan(AudioChannel channel, float pan) override {
        ChannelRec* c = find(channel);
        if (!c) return;
        c->pan = std::clamp(pan, -1.0f, 1.0f);
        applyPan(channel, *c);
    }

    // The mixer plays every chunk at the device rate; there is no per-channel
    // resampling.
    void setFrequency(AudioChannel, int) override {}

    void slideVolume(AudioChannel channel, float volume, int ms) override {
        ChannelRec* c = find(channel);
        if (!c) return;
        volume = std::clamp(volume, 0.0f, 1.0f);
        c->slide = Slide();
        if (ms <= 0) {
            c->volume = volume;
            applyVolume(channel, *c);
            return;
        }
        c->slide.active = true;
        c->slide.from = c->volume;
        c->slide.to = volume;
        c->slide.startMs = SDL_GetTicks();
        c->slide.ms = ms;
    }

    void fadeOutAndStop(AudioChannel channel, int ms) override {
        ChannelRec* c = find(channel);
        if (!c) return;
        float restore = c->volume;
        if (c->slide.active) restore = c->slide.stopAtEnd ? c->slide.restore : c->slide.to;
        if (ms <= 0) {
            stop(channel);
            c->volume = restore;
            return;
        }
        c->slide = Slide();
        c->slide.active = true;
        c->slide.stopAtEnd = true;
        c->slide.from = c->volume;
        c->slide.to = 0.0f;
        c->slide.restore = restore;
        c->slide.startMs = SDL_GetTicks();
        c->slide.ms = ms;
    }

private:
    // Returns 0 / false after noting the error, for one-line failure exits.
    int fail(int code) const {
        error_ = code;
        return 0;
    }

    // The decoded sound of a file, decoded on its first use. The content
    // plays one file under several names (a click for the buttons and the
    // curtain, one music for the menu and the levels): each is held once.
    Mix_Chunk* chunkOf(const std::string& path) {
        auto known = chunks_.find(path);
        if (known != chunks_.end()) return known->second;
        if (Mix_Chunk* kept = kept_files::sound(path)) return chunks_[path] = kept;
        SDL_RWops* stream = openContentStream(path);
        Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
        if (!chunk) return nullptr;
        // The mixer converts a file to the device's format in a buffer made
        // for the largest step of the conversion, often several times the
        // result, and keeps it: only the converted sound is kept here.
        if (chunk->allocated && chunk->alen > 0) {
            if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen))
                chunk->abuf = static_cast<Uint8*>(fitted);
        }
        kept_files::keepSound(path, chunk);
        chunks_[path] = chunk;
        return chunk;
    }

    ChannelRec* find(AudioChannel channel) {
        auto it = channels_.find(channel);
        return it == channels_.end() ? nullptr : &it->second;
    }

    bool ownsMixer(AudioChannel channel, const ChannelRec& c) const {
        return c.mixChannel >= 0 && c.mixChannel < static_cast<int>(mixerOwner_.size()) &&
               mixerOwner_[c.mixChannel] == channel;
    }

    void haltPlayback(AudioChannel channel, ChannelRec& c) {
        if (c.music) {
            if (currentMusic_ == channel) {
                Mix_HaltMusic();
                currentMusic_ = 0;
            }
            return;
        }
        if (ownsMixer(channel, c)) {
            Mix_HaltChannel(c.mixChannel);
            mixerOwner_[c.mixChannel] = 0;
        }
        c.mixChannel = -1;
    }

    void applyVolume(AudioChannel channel, const ChannelRec& c) {
        if (c.music) {
            if (currentMusic_ == channel) Mix_VolumeMusic(mixerVolume(c.volume));
        } else if (ownsMixer(channel, c)) {
            Mix_Volume(c.mixChannel, mixerVolume(c.volume));
        }
    }

    void applyPan(AudioChannel channel, const ChannelRec& c) {
        if (c.music || !ownsMixer(channel, c)) return;
        float left = c.pan > 0.0f ? 1.0f - c.pan : 1.0f;
        float right = c.pan < 0.0f ? 1.0f + c.pan : 1.0f;
        Mix_SetPanning(c.mixChannel, static_cast<Uint8>(left * 255.0f + 0.5f),
                       static_cast<Uint8>(right * 255.0f + 0.5f));
    }

    bool opened_ = false;
    bool paused_ = false;
    Uint32 pausedAt_ = 0;
    mutable int error_ = kAudioOk;
    std::uint32_t nextHandle_ = 1;
    unsigned startSeq_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file path
    std::map<AudioSample, SampleRec> samples_;
    std::map<AudioChannel, ChannelRec> channels_;
    std::vector<AudioChannel> mixerOwner_;
    AudioChannel currentMusic_ = 0;
};

}  // namespace

std::unique_ptr<Audio> createAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace platform
}  // namespace zest
