/*
 * Supplies test canvases whose pixels follow from position and seed, plus checks over whole
 * canvases. A test fills a canvas with patternCanvas and later asks patternColour what a given
 * position should hold, so no reference copy is needed.
 */
#pragma once
// Canvases whose every pixel is distinct, so that a misplaced copy shows.
#include "platform/Canvas.h"

#include <climits>

// Red follows x, green follows y and blue mixes both. For example, (2, 1) with seed 3 gives
// rgb(29, 38, 6).
inline Colour patternColour(int x, int y, int seed) {
    return rgb(x * 13 + seed, y * 29 + seed * 3, (x * 7) ^ (y * 11) ^ seed);
}

inline Canvas patternCanvas(int width, int height, int seed) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.setPixel(x, y, patternColour(x, y, seed));
    return canvas;
}

// Alpha sits in the top byte of a pixel. A canvas without pixels counts as opaque.
inline bool allOpaque(const Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if ((canvas.pixel(x, y) >> 24) != 0xFF)
                return false;
    return true;
}

// Canvases compare by pixels.
inline bool samePixels(const Canvas& a, const Canvas& b) {
    // Sizes are compared first, so that the loop never asks b for a pixel outside it.
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}
