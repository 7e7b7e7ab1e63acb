/*
 * Computes each effect frame by frame as floating-point left and right channels, then passes them
 * to a common last step that normalises, fades and converts to 16 bits. The generators can
 * therefore work at any convenient level, as only the ratio between their samples matters. Time is
 * the frame number divided by the sample rate.
 */
#include "SoundSynth.h"

#include "Catalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double kRate = CatalogueData::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kPeak = 0.72; // of full scale, leaves headroom

struct Stereo {
    std::vector<double> left;
    std::vector<double> right;
    explicit Stereo(int frames) : left(size_t(frames), 0.0), right(size_t(frames), 0.0) {}
};

// Scales to the peak level, ends every sound on silence and interleaves.
std::vector<int16_t> finish(const Stereo& s) {
    // A tiny floor instead of zero keeps the division below defined for silence.
    double loudest = 1e-9;
    for (size_t i = 0; i < s.left.size(); ++i)
        loudest = std::max({loudest, std::abs(s.left[i]), std::abs(s.right[i])});
    // The loudest sample of either channel lands near 0.72 * 32767 = 23592; one gain for both
    // keeps the stereo balance.
    const double gain = kPeak * 32767.0 / loudest;
    std::vector<int16_t> out;
    out.reserve(s.left.size() * 2);
    const size_t fade = std::min<size_t>(s.left.size(), 64);
    for (size_t i = 0; i < s.left.size(); ++i) {
        // Ramps down over the last 64 frames: of 1000 frames, number 936 is scaled by 63/64 and
        // number 999 by 0.
        const double tail = i + fade >= s.left.size() ? double(s.left.size() - 1 - i) / fade : 1.0;
        out.push_back(int16_t(std::lround(s.left[i] * gain * tail)));
        out.push_back(int16_t(std::lround(s.right[i] * gain * tail)));
    }
    return out;
}

// A bell-like tone: a few harmonics under a soft attack and an exponential decay.
double note(double frequency, double t, double decay) {
    // The voice has not started yet; levelStart passes the time since its start, which is negative
    // until then.
    if (t < 0)
        return 0;
    // Rises over 12 ms, as a sudden start would click.
    const double attack = std::min(1.0, t / 0.012);
    const double envelope = attack * std::exp(-t / decay);
    return envelope * (std::sin(kTwoPi * frequency * t) +
                       0.35 * std::sin(kTwoPi * 2 * frequency * t) * std::exp(-t / 0.25) +
                       0.12 * std::sin(kTwoPi * 3 * frequency * t) * std::exp(-t / 0.12));
}

} // namespace

std::vector<int16_t> SoundSynth::levelStart(int frames) {
    // C major climbing an octave and a half, then a held chord.
    struct Voice {
        double start;
        double frequency;
        double decay;
        double pan; // -1 left, 1 right
    };
    static constexpr Voice voices[] = {
        {0.00, 523.25, 0.30, -0.5}, {0.16, 659.26, 0.30, -0.2}, {0.32, 783.99, 0.30, 0.2},
        {0.48, 1046.50, 0.35, 0.5}, {0.70, 783.99, 0.30, 0.1},  {0.86, 1046.50, 0.55, 0.0},
        {0.86, 1318.51, 0.55, 0.3}, {0.86, 659.26, 0.60, -0.3},
    };
    Stereo s(frames);
    const double length = frames / kRate;
    for (int i = 0; i < frames; ++i) {
        const double t = i / kRate;
        // Falls linearly to the end over the last 0.35 s, on top of each voice's own decay.
        const double release = std::min(1.0, (length - t) / 0.35); // eases out at the end
        for (const Voice& v : voices) {
            const double value = note(v.frequency, t - v.start, v.decay) * release;
            // Linear panning: a pan of 0.5 puts 0.25 of the voice on the left and 0.75 on the
            // right.
            s.left[size_t(i)] += value * (1 - v.pan) * 0.5;
            s.right[size_t(i)] += value * (1 + v.pan) * 0.5;
        }
    }
    return finish(s);
}

std::vector<int16_t> SoundSynth::click(int frames) {
    Stereo s(frames);
    // The fixed seed makes the noise repeat from run to run.
    std::minstd_rand noise(274);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    double lowPassed = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = i / kRate;
        const double attack = std::min(1.0, t / 0.0015);
        const double body = std::sin(kTwoPi * 1850 * t) * std::exp(-t / 0.012) +
                            0.5 * std::sin(kTwoPi * 620 * t) * std::exp(-t / 0.03);
        // One-pole low-pass: each frame moves 30% of the way towards a new random value, which
        // dulls the noise.
        lowPassed += 0.3 * (uniform(noise) - lowPassed);
        const double value = attack * (body + 0.4 * lowPassed * std::exp(-t / 0.006));
        s.left[size_t(i)] = value;
        s.right[size_t(i)] = value;
    }
    return finish(s);
}

std::vector<int16_t> SoundSynth::whoosh(int frames) {
    Stereo s(frames);
    std::minstd_rand noise(275);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    // A state-variable band-pass whose centre falls from high to low.
    double low = 0, band = 0;
    for (int i = 0; i < frames; ++i) {
        const double phase = double(i) / frames;
        // Falls by equal ratios, not equal steps: 3200 Hz at the start, about 980 halfway, towards
        // 300 at the end.
        const double centre = 3200 * std::pow(300.0 / 3200.0, phase);
        const double f = 2 * std::sin(std::numbers::pi * centre / kRate);
        const double q = 0.7;
        const double input = uniform(noise);
        // The order matters: low uses the previous band, high the new low, and band the new high.
        low += f * band;
        const double high = input - low - q * band;
        band += f * high;
        // The exponent moves the peak forward, to about 31% of the length, where phase to the
        // power 0.6 is one half.
        const double envelope = std::sin(std::numbers::pi * std::pow(phase, 0.6));
        const double value = band * envelope * envelope;
        const double pan = phase * 2 - 1; // sweeps from left to right
        // The left gain runs from 1.6 down to 0.4 and the right one the other way, so neither side
        // falls silent.
        s.left[size_t(i)] = value * (1 - 0.6 * pan);
        s.right[size_t(i)] = value * (1 + 0.6 * pan);
    }
    return finish(s);
}
