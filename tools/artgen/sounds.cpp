// Demo sounds, synthesised: a click, a rising selection chime and a short
// looping chord pad. All 16-bit mono PCM WAV at 22050 Hz.
#include <cmath>
#include <cstdint>

#include "artgen.h"

namespace artgen {
namespace {

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

void put16(std::string& out, uint16_t v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}
void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

// A canonical 44-byte RIFF header followed by the samples, little-endian.
bool writeWav(const std::string& path, const std::vector<float>& samples) {
    std::string out;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out += "RIFF";
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);         // fmt chunk size
    put16(out, 1);          // PCM
    put16(out, 1);          // mono
    put32(out, kRate);      // sample rate
    put32(out, kRate * 2);  // bytes per second
    put16(out, 2);          // block align
    put16(out, 16);         // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (float s : samples) {
        long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        put16(out, uint16_t(int16_t(v)));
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

}  // namespace

void addSounds(std::vector<Job>& jobs) {
    jobs.push_back({{"sound/click.wav"}, makeClick});
    jobs.push_back({{"sound/select.wav"}, makeSelect});
    jobs.push_back({{"sound/music_demo.wav"}, makeMusic});
}

}  // namespace artgen
