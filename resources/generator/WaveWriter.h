#pragma once
// RIFF WAVE, PCM, 16 bits, 44100 Hz, stereo.
#include <QByteArray>
#include <cstdint>
#include <vector>

class WaveWriter {
  public:
    // Samples interleaved left, right.
    static QByteArray encode(const std::vector<int16_t>& stereoSamples);
};
