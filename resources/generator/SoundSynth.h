#pragma once
// The three sound effects, synthesised: the same samples on every run.
// Each returns interleaved stereo 16-bit samples of the given number of frames.
#include <cstdint>
#include <vector>

class SoundSynth {
  public:
    static std::vector<int16_t> levelStart(int frames); // a rising arpeggio
    static std::vector<int16_t> click(int frames);      // a short wooden tick
    static std::vector<int16_t> whoosh(int frames);     // a filtered noise sweep
};
