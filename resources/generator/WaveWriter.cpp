/*
 * Builds a whole WAVE file in memory. The sizes in the header come before the samples, so they are
 * worked out from the vector first; no samples give a header alone.
 */
#include "WaveWriter.h"

#include "ByteSink.h"
#include "Catalogue.h"

QByteArray WaveWriter::encode(const std::vector<int16_t>& stereoSamples) {
    using namespace CatalogueData;
    const uint32_t dataBytes = uint32_t(stereoSamples.size() * sizeof(int16_t));
    const uint16_t blockAlign = uint16_t(kChannels * kBitsPerSample / 8);
    ByteSink out;
    out.tag("RIFF");
    // This size leaves out its own four bytes and the tag before it.
    out.u32(uint32_t(kWaveHeaderBytes - 8) + dataBytes);
    out.tag("WAVE");
    out.tag("fmt ");
    // Bytes of the fields up to the data tag: 2+2+4+4+2+2.
    out.u32(16);
    out.u16(1); // PCM
    out.u16(uint16_t(kChannels));
    out.u32(uint32_t(kSampleRate));
    out.u32(uint32_t(kSampleRate) * blockAlign);
    out.u16(blockAlign);
    out.u16(uint16_t(kBitsPerSample));
    out.tag("data");
    out.u32(dataBytes);
    for (int16_t s : stereoSamples)
        out.i16(s);
    return out.data();
}
