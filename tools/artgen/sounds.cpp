// Demo sounds, synthesised: a click, a rising selection chime and a short
// looping chord pad. Every generator synthesises at 22050 Hz; the files are
// 16-bit mono PCM WAV at the game's mixing rate, 44100 Hz.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "artgen.h"

namespace artgen {
namespace {

constexpr int kRate = 22050;
// The rate the game mixes at. A file at any other rate is resampled each
// time it loads, which took most of a sound's loading time; written at this
// rate, a sound loads as it lies.
constexpr int kFileRate = 44100;
static_assert(kFileRate == 2 * kRate, "the files hold every sample twice over");
constexpr double kTau = 6.283185307179586;

void put16(std::string& out, uint16_t v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}
void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

void putSample(std::string& out, float s) {
    put16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f))));
}

// A canonical 44-byte RIFF header followed by the samples, little-endian,
// at twice the rate they were made at: each made sample, then the point
// halfway to the next (the last is held).
bool writeWav(const std::string& path, const std::vector<float>& samples) {
    std::string out;
    const uint32_t dataBytes = uint32_t(samples.size() * 2 * 2);
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);             // fmt chunk size
    put16(out, 1);              // PCM
    put16(out, 1);              // mono
    put32(out, kFileRate);      // sample rate
    put32(out, kFileRate * 2);  // bytes per second
    put16(out, 2);              // block align
    put16(out, 16);             // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float next = i + 1 < samples.size() ? samples[i + 1] : samples[i];
        putSample(out, samples[i]);
        putSample(out, (samples[i] + next) / 2);
    }
    return writeFileAtomically(path, out);
}

// Adds a sine tone with a short attack and an exponential decay.
void addTone(std::vector<float>& buf, double start, double length, double freq, float volume,
             double decay) {
    const size_t first = size_t(start * kRate), count = size_t(length * kRate);
    const double attack = 0.004, release = 0.01;
    for (size_t i = 0; i < count && first + i < buf.size(); ++i) {
        double t = double(i) / kRate;
        double env = std::min(1.0, t / attack) * std::exp(-t * decay);
        env *= std::min(1.0, (length - t) / release);  // fade out to exactly zero
        buf[first + i] += float(volume * env * std::sin(kTau * freq * t));
    }
}

bool makeClick(const std::string& dir) {
    std::vector<float> buf(size_t(0.08 * kRate), 0.f);
    addTone(buf, 0, 0.08, 880, 0.6f, 40);
    return writeWav(dir + "/sound/click.wav", buf);
}

bool makeSelect(const std::string& dir) {
    // C6, E6, G6 one after another, the last one ringing a little longer.
    std::vector<float> buf(size_t(0.32 * kRate), 0.f);
    addTone(buf, 0.00, 0.09, 1046.50, 0.45f, 18);
    addTone(buf, 0.08, 0.09, 1318.51, 0.45f, 18);
    addTone(buf, 0.16, 0.16, 1567.98, 0.45f, 14);
    return writeWav(dir + "/sound/select.wav", buf);
}

bool makeMusic(const std::string& dir) {
    // Four chords of two seconds each (C, A minor, F, G), soft sines with a
    // quiet octave, each swelling in and out so the loop point is silent.
    const double kChord = 2.0;
    const double chords[4][4] = {{130.81, 261.63, 329.63, 392.00},
                                 {110.00, 220.00, 261.63, 329.63},
                                 {87.31, 174.61, 220.00, 261.63},
                                 {98.00, 196.00, 246.94, 293.66}};
    std::vector<float> buf(size_t(4 * kChord * kRate), 0.f);
    for (int c = 0; c < 4; ++c) {
        const size_t first = size_t(c * kChord * kRate), count = size_t(kChord * kRate);
        for (size_t i = 0; i < count; ++i) {
            double t = double(i) / kRate;
            double env = std::sin(kTau / 2 * t / kChord);  // 0 -> 1 -> 0 over the chord
            env = env * env * (0.85 + 0.15 * std::sin(kTau * 2 * t));
            double s = 0;
            for (int n = 0; n < 4; ++n) {
                double f = chords[c][n];
                s += std::sin(kTau * f * t) + 0.25 * std::sin(kTau * 2 * f * t);
            }
            buf[first + i] = float(0.12 * env * s);
        }
    }
    return writeWav(dir + "/sound/music_demo.wav", buf);
}

// One step of a chain: a short bell whose pitch climbs a major pentatonic
// scale with the chain's length (step 1 to 8).
bool makeSelectStep(const std::string& dir, int step) {
    static const double kScale[8] = {523.25, 587.33,  659.25,  783.99,
                                     880.00, 1046.50, 1174.66, 1318.51};
    std::vector<float> buf(size_t(0.14 * kRate), 0.f);
    addTone(buf, 0, 0.14, kScale[step - 1], 0.4f, 22);
    addTone(buf, 0, 0.14, 2 * kScale[step - 1], 0.12f, 30);
    return writeWav(dir + "/sound/select_" + std::to_string(step) + ".wav", buf);
}

// A chain knocked off: a quick falling arpeggio, each variant a step lower.
bool makeChainBreak(const std::string& dir, int variant) {
    const double base = 784.0 * std::pow(0.94, variant - 1);
    std::vector<float> buf(size_t(0.3 * kRate), 0.f);
    for (int n = 0; n < 4; ++n) addTone(buf, 0.05 * n, 0.15, base * std::pow(0.84, n), 0.35f, 20);
    return writeWav(dir + "/sound/chain_" + std::to_string(variant) + ".wav", buf);
}

// A chain with a bonus in it: a bright rising major chord.
bool makeChainBonus(const std::string& dir) {
    std::vector<float> buf(size_t(0.45 * kRate), 0.f);
    const double notes[4] = {659.25, 830.61, 987.77, 1318.51};
    for (int n = 0; n < 4; ++n) addTone(buf, 0.04 * n, 0.3, notes[n], 0.3f, 9);
    return writeWav(dir + "/sound/chain_bonus.wav", buf);
}

// The hint: two soft tones, down a fourth.
bool makeHint(const std::string& dir) {
    std::vector<float> buf(size_t(0.4 * kRate), 0.f);
    addTone(buf, 0.0, 0.2, 987.77, 0.3f, 10);
    addTone(buf, 0.16, 0.24, 739.99, 0.3f, 10);
    return writeWav(dir + "/sound/hint.wav", buf);
}

// A black shell closing over a chip: a low, dull knock.
bool makeBlackShell(const std::string& dir) {
    std::vector<float> buf(size_t(0.2 * kRate), 0.f);
    addTone(buf, 0, 0.2, 110, 0.6f, 25);
    addTone(buf, 0, 0.08, 220, 0.25f, 50);
    return writeWav(dir + "/sound/black_shell.wav", buf);
}

}  // namespace

bool writeAmbientWav(const std::string& path, const std::vector<float>& samples) {
    return writeWav(path, samples);
}

void addSounds(std::vector<Job>& jobs) {
    jobs.push_back({{"sound/click.wav"}, makeClick});
    jobs.push_back({{"sound/select.wav"}, makeSelect});
    jobs.push_back({{"sound/music_demo.wav"}, makeMusic});
    for (int step = 1; step <= 8; ++step)
        jobs.push_back({{"sound/select_" + std::to_string(step) + ".wav"},
                        [step](const std::string& dir) { return makeSelectStep(dir, step); }});
    for (int variant = 1; variant <= 5; ++variant)
        jobs.push_back(
            {{"sound/chain_" + std::to_string(variant) + ".wav"},
             [variant](const std::string& dir) { return makeChainBreak(dir, variant); }});
    jobs.push_back({{"sound/chain_bonus.wav"}, makeChainBonus});
    jobs.push_back({{"sound/hint.wav"}, makeHint});
    jobs.push_back({{"sound/black_shell.wav"}, makeBlackShell});
}

}  // namespace artgen
