/*
 * Chooses the painter or synthesiser and the encoder for a catalogue entry by its kind. Painted
 * pictures pass through fitted, so that the encoder sees the listed size whatever the art
 * returned. Tile shapes are generated at the entry's width directly, and sounds get their length
 * from the listed byte count.
 */
#include "ResourceBuilder.h"

#include "DibWriter.h"
#include "GifWriter.h"
#include "IconWriter.h"
#include "JpegWriter.h"
#include "SoundSynth.h"
#include "TiffWriter.h"
#include "TilePieces.h"
#include "WaveWriter.h"
#include "art/BoardArt.h"
#include "art/ScreenArt.h"

#include <cstdio>

namespace {

// An unknown number gives a null image, which fitted replaces with a transparent one of the listed
// size.
QImage screenPicture(int number) {
    switch (number) {
    case 278:
        return ScreenArt::gameBackground();
    case 279:
        return ScreenArt::intro();
    case 280:
        return ScreenArt::menuBackground();
    case 299:
        return ScreenArt::help();
    }
    return {};
}

std::vector<int16_t> soundSamples(int number, int frames) {
    switch (number) {
    case 273:
        return SoundSynth::levelStart(frames);
    case 274:
        return SoundSynth::click(frames);
    case 275:
        return SoundSynth::whoosh(frames);
    }
    // An unknown number gives silence of the right length, two samples to a frame.
    return std::vector<int16_t>(size_t(frames) * 2, 0);
}

QByteArray iconGroup() {
    std::vector<IconEntry> entries;
    for (const auto& image : CatalogueData::kIconImages) {
        QImage picture = ScreenArt::icon(image.size);
        if (picture.size() != QSize(image.size, image.size)) {
            std::fprintf(stderr, "resources: icon %d px painted at %dx%d, scaled\n", image.size,
                         picture.width(), picture.height());
            picture = picture.isNull()
                          ? QImage(image.size, image.size, QImage::Format_ARGB32)
                          : picture.scaled(image.size, image.size, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
            // One size without a picture abandons the whole group, and the result is empty.
            if (picture.isNull())
                return {};
        }
        entries.push_back({picture, image.bitsPerPixel});
    }
    return IconWriter::encode(entries);
}

// Works back from the listed file size: without the header, divided by the bytes of one frame,
// which would be 4 for two channels of 16 bits. A remainder is dropped.
int soundFrames(const CatalogueEntry& entry) {
    using namespace CatalogueData;
    return (entry.bytes - kWaveHeaderBytes) / (kChannels * kBitsPerSample / 8);
}

} // namespace

QImage ResourceBuilder::fitted(const QImage& image, const CatalogueEntry& entry) {
    const QSize listed(entry.width, entry.height);
    if (image.size() == listed)
        return image;
    std::fprintf(stderr, "resources: %s %d painted at %dx%d, listed as %dx%d\n", entry.type.data(),
                 entry.number, image.width(), image.height(), entry.width, entry.height);
    if (image.isNull()) {
        QImage empty(listed, QImage::Format_ARGB32);
        empty.fill(Qt::transparent);
        return empty;
    }
    // Ignores the aspect ratio, since matching the listed size matters more than the proportions.
    return image.scaled(listed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray ResourceBuilder::build(const CatalogueEntry& entry) {
    // Only the overlay, mask and piece cases use this value.
    const auto shape = TileShapeKind(entry.shape);
    switch (entry.kind) {
    case ArtKind::Screen:
        return JpegWriter::encode(fitted(screenPicture(entry.number), entry));
    case ArtKind::Board:
        // Board codes count from 1, so the entry numbered kFirstBoard asks for code 1.
        return JpegWriter::encode(
            fitted(BoardArt::paint(entry.number - CatalogueData::kFirstBoard + 1), entry));
    case ArtKind::MenuButton:
        return TiffWriter::encode(fitted(ScreenArt::menuButton(entry.number), entry));
    case ArtKind::Arrow:
        return TiffWriter::encode(fitted(ScreenArt::arrow(entry.number), entry));
    case ArtKind::Toolbar:
        return GifWriter::encodeFullTable(fitted(ScreenArt::toolbarButton(entry.number), entry));
    case ArtKind::Notice:
        return GifWriter::encodeFullTable(fitted(ScreenArt::notice(entry.number), entry));
    case ArtKind::Overlay:
        // The overlay marks outline pixels 0 and all others 1, so a table of two entries is enough
        // and 1 is the transparent one.
        return GifWriter::encode(TilePieces::overlay(shape, entry.width), 2, 1);
    case ArtKind::Mask:
        return TilePieces::maskDib(shape, entry.width);
    case ArtKind::Piece:
        return DibWriter::trueColour(
            entry.marked ? TilePieces::markedPiece(shape, entry.width, entry.colour, entry.downward)
                         : TilePieces::piece(shape, entry.width, entry.colour, entry.downward));
    case ArtKind::Sound:
        return WaveWriter::encode(soundSamples(entry.number, soundFrames(entry)));
    case ArtKind::Icon:
        // The entry itself is not consulted: sizes and depths come from kIconImages.
        return iconGroup();
    }
    return {};
}
