/*
 * Counts the opaque colours of a picture, cuts that list into boxes, averages each box into a
 * palette entry and then gives each opaque pixel the index of its nearest entry. The boxes are
 * index ranges into one shared list that the cutting step re-sorts in place, so cutting and
 * averaging must work on the same list. No dithering is applied, so equal colours get equal
 * indices.
 */
#include "ColourQuantiser.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

struct ColourCount {
    QRgb colour;
    long count;
};

int channel(QRgb c, int which) {
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// A box of the colour histogram: a range of the sorted colour list.
struct Box {
    size_t begin;
    size_t end;

    // Returns the channel with the largest spread and stores that spread in range. Ties go to the
    // earlier channel, red before green before blue.
    int widestChannel(const std::vector<ColourCount>& colours, int* range) const {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (size_t i = begin; i < end; ++i) {
                lo = std::min(lo, channel(colours[i].colour, ch));
                hi = std::max(hi, channel(colours[i].colour, ch));
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = ch;
            }
        }
        return best;
    }
};

bool isOpaque(QRgb p) {
    return qAlpha(p) >= 128;
}

std::vector<ColourCount> histogram(const QImage& argb) {
    // The map is ordered by colour value, so the list, and with it the palette, comes out the same
    // on each run.
    std::map<QRgb, long> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (isOpaque(row[x]))
                ++counts[row[x] | 0xFF000000u];
    }
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [colour, count] : counts)
        colours.push_back({colour, count});
    return colours;
}

// Splits the box with the widest channel range at its weighted median until
// there are enough boxes or none can be split.
std::vector<Box> medianCut(std::vector<ColourCount>& colours, int maxColours) {
    std::vector<Box> boxes;
    if (!colours.empty())
        boxes.push_back({0, colours.size()});
    while (int(boxes.size()) < maxColours) {
        // Starting at range 0 means a box must have some spread to be chosen. Colours in the list
        // are distinct, so a box of two or more has one; the cutting stops early only when each
        // box holds a single colour.
        int bestBox = -1, bestRange = 0, bestChannel = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            int range = 0;
            const int ch = boxes[b].widestChannel(colours, &range);
            if (range > bestRange) {
                bestRange = range;
                bestBox = int(b);
                bestChannel = ch;
            }
        }
        if (bestBox < 0)
            break;
        Box box = boxes[size_t(bestBox)];
        // Only this box's own range is reordered, so the ranges of the other boxes stay valid.
        std::stable_sort(colours.begin() + long(box.begin), colours.begin() + long(box.end),
                         [bestChannel](const ColourCount& a, const ColourCount& b) {
                             return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
                         });
        long total = 0;
        for (size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        long running = 0;
        size_t split = box.begin + 1;
        // Stops at the first colour that brings the count to half. Counts 5, 1, 1, 1 split after
        // the first colour; counts 1, 1, 1, 5 run to the loop's end and split before the last.
        // Both halves therefore keep at least one colour.
        for (size_t i = box.begin; i + 1 < box.end; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[size_t(bestBox)] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    return boxes;
}

// Weighted by pixel count, with half the total added to round to nearest: a channel at 10 for
// three pixels and 13 for one gives (43 + 2) / 4 = 11. The box must not be empty, or the division
// would be by zero.
QRgb averageOf(const std::vector<ColourCount>& colours, const Box& box) {
    std::array<long, 3> sum{};
    long total = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch)
            sum[size_t(ch)] += channel(colours[i].colour, ch) * colours[i].count;
        total += colours[i].count;
    }
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                int((sum[2] + total / 2) / total));
}

uint8_t nearest(const std::vector<QRgb>& palette, QRgb c) {
    long best = -1;
    uint8_t index = 0;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        // Green differences weigh most: 10 steps of green cost 400, of blue 300, of red 200. Ties
        // keep the lower index.
        const long d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (best < 0 || d < best) {
            best = d;
            index = uint8_t(i);
        }
    }
    return index;
}

} // namespace

// The caller must keep transparentIndex clear of the palette: with at most 255 colours the entries
// are 0 to 254 and 255 stays free. Indices are single bytes, so more than 256 colours would wrap.
IndexedImage ColourQuantiser::reduce(const QImage& image, int maxColours,
                                     uint8_t transparentIndex) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<ColourCount> colours = histogram(argb);
    const std::vector<Box> boxes = medianCut(colours, maxColours);

    IndexedImage out;
    out.width = argb.width();
    out.height = argb.height();
    for (const Box& box : boxes)
        out.palette.push_back(averageOf(colours, box));
    // Prefilled with the transparent index, so the loop below can simply skip pixels that are not
    // opaque.
    out.indices.resize(size_t(out.width) * size_t(out.height), transparentIndex);
    // Remembers each colour's entry, so the palette is searched once per distinct colour and not
    // once per pixel.
    std::map<QRgb, uint8_t> chosen;
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            if (!isOpaque(row[x]))
                continue;
            const QRgb c = row[x] | 0xFF000000u;
            auto found = chosen.find(c);
            if (found == chosen.end())
                found = chosen.emplace(c, nearest(out.palette, c)).first;
            out.indices[size_t(y) * size_t(out.width) + size_t(x)] = found->second;
        }
    }
    return out;
}
