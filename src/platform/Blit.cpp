#include "platform/Blit.h"

#include <algorithm>
#include <cstring>
#include <optional>

// The tile blend runs for every tile of every frame while a line is dragged;
// where the processor has AVX2 it takes a copy built for it, twice as wide.
// The arithmetic is the same integer arithmetic, so both copies draw alike.
// (GCC's clones; Clang, which builds the fuzzers, names them differently.)
// Windows has no ifunc to choose a clone at load: there the processor is asked
// once, at the first blend.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(_WIN32)
#define ZELVO_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#endif
#ifndef ZELVO_WIDE_VECTORS
#define ZELVO_WIDE_VECTORS
#endif

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// One axis of a copy: destination offsets i in [0, dstCount) read source index
// srcStart + dir * nearest(i), where nearest samples the middle of each
// destination pixel. All in 64 bits: (2i + 1) * srcCount stays below 2^63
// because i < 2^31 and srcCount <= 2^31.
struct AxisMap {
    long long srcStart = 0;
    long long srcCount = 1; // absolute source extent
    long long dstCount = 1;
    int dir = 1;

    long long source(long long i) const {
        if (srcCount == dstCount) // same size: no scaling, no division
            return srcStart + dir * i;
        return srcStart + dir * ((2 * i + 1) * srcCount / (2 * dstCount));
    }
    bool isIdentity() const { return dir > 0 && srcCount == dstCount; }
};

// The destination offsets [begin, end) whose pixel and source pixel both lie
// inside their images.
struct AxisClip {
    AxisMap map;
    long long dstOrigin = 0;
    long long begin = 0;
    long long end = 0;
    bool isEmpty() const { return begin >= end; }
};

// First i in [lo, hi) for which pred is false; pred holds on a prefix.
template <class Pred> long long partitionPoint(long long lo, long long hi, Pred pred) {
    while (lo < hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (pred(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

AxisClip clipAxis(int dstOrigin, int dstCount, int dstLimit, int srcOrigin, int srcExtent,
                  int srcLimit) {
    AxisClip clip;
    clip.dstOrigin = dstOrigin;
    clip.map.srcStart = srcOrigin;
    clip.map.dir = srcExtent < 0 ? -1 : 1;
    clip.map.srcCount = srcExtent < 0 ? -(long long)srcExtent : srcExtent;
    clip.map.dstCount = dstCount;

    const long long lo = std::max<long long>(0, -(long long)dstOrigin);
    const long long hi = std::min<long long>(dstCount, (long long)dstLimit - dstOrigin);
    if (lo >= hi)
        return clip;
    // The source index is monotonic in i, so the offsets reading inside the
    // source form one interval.
    const AxisMap& map = clip.map;
    const auto beforeSource = [&](long long i) {
        return map.dir > 0 ? map.source(i) < 0 : map.source(i) >= srcLimit;
    };
    const auto withinSource = [&](long long i) {
        return map.dir > 0 ? map.source(i) < srcLimit : map.source(i) >= 0;
    };
    clip.begin = partitionPoint(lo, hi, beforeSource);
    clip.end = partitionPoint(clip.begin, hi, withinSource);
    return clip;
}

struct Rows {
    std::uint32_t* dst;
    qsizetype dstStride; // in pixels
    const std::uint32_t* src;
    qsizetype srcStride;
};

// Runs combine(dstPixel&, srcPixel) over every clipped pixel. The identity
// mapping (the common, same-size case) walks both rows contiguously.
template <class Combine>
void forEachPixel(const Rows& rows, const AxisClip& cx, const AxisClip& cy, Combine combine) {
    const qsizetype count = qsizetype(cx.end - cx.begin);
    for (long long j = cy.begin; j < cy.end; ++j) {
        std::uint32_t* d = rows.dst + qsizetype(cy.dstOrigin + j) * rows.dstStride +
                           qsizetype(cx.dstOrigin + cx.begin);
        const std::uint32_t* srcRow = rows.src + qsizetype(cy.map.source(j)) * rows.srcStride;
        if (cx.map.isIdentity()) {
            const std::uint32_t* s = srcRow + qsizetype(cx.map.source(cx.begin));
            for (qsizetype i = 0; i < count; ++i)
                combine(d[i], s[i]);
        } else {
            for (long long i = cx.begin; i < cx.end; ++i)
                combine(d[i - cx.begin], srcRow[cx.map.source(i)]);
        }
    }
}

// Copies with the given pixel combination after validating and clipping.
// A copy within one canvas reads from a snapshot: the shared image detaches
// when the destination is written.
template <class Combine>
bool runCopy(Canvas& dst, int x, int y, int width, int height, const Canvas& source, int srcX,
             int srcY, int srcWidth, int srcHeight, Combine combine) {
    if (dst.isEmpty() || source.isEmpty() || width < 0 || height < 0)
        return false;
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0)
        return true;
    std::optional<Canvas> snapshot;
    if (&dst == &source)
        snapshot.emplace(source);
    const Canvas& src = snapshot ? *snapshot : source;

    const AxisClip cx = clipAxis(x, width, dst.width(), srcX, srcWidth, src.width());
    const AxisClip cy = clipAxis(y, height, dst.height(), srcY, srcHeight, src.height());
    if (cx.isEmpty() || cy.isEmpty())
        return true;
    QImage& target = dst.image();
    const Rows rows{reinterpret_cast<std::uint32_t*>(target.bits()), target.bytesPerLine() / 4,
                    reinterpret_cast<const std::uint32_t*>(src.image().constBits()),
                    src.image().bytesPerLine() / 4};
    forEachPixel(rows, cx, cy, combine);
    return true;
}

template <class Combine>
bool runRasterOp(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                 int srcY, int srcWidth, int srcHeight, Combine combine) {
    return runCopy(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                   [combine](std::uint32_t& d, std::uint32_t s) { d = combine(s, d) | kOpaque; });
}

bool copyWithOp(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                int srcY, int srcWidth, int srcHeight, RasterOp op) {
    switch (op) {
    case RasterOp::SrcCopy:
        return runRasterOp(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                           [](std::uint32_t s, std::uint32_t) { return s; });
    case RasterOp::SrcAnd:
        return runRasterOp(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                           [](std::uint32_t s, std::uint32_t d) { return s & d; });
    case RasterOp::SrcPaint:
        return runRasterOp(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                           [](std::uint32_t s, std::uint32_t d) { return s | d; });
    case RasterOp::SrcErase:
        return runRasterOp(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                           [](std::uint32_t s, std::uint32_t d) { return s & ~d; });
    }
    return false; // not an operation we know
}

// (s * a + d * (255 - a) + 127) / 255 on each colour channel, red and blue
// side by side in 16-bit lanes. Each lane stays below 65536, and
// (x + 1 + (x >> 8)) >> 8 equals x / 255 exactly for every x up to 255 * 255 + 127.
inline std::uint32_t blendLanes(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    const std::uint32_t x = s * a + d * (255 - a) + 0x007F007Fu;
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    const std::uint32_t redBlue = blendLanes(s & 0x00FF00FFu, d & 0x00FF00FFu, a);
    const std::uint32_t green = blendLanes((s >> 8) & 0xFFu, (d >> 8) & 0xFFu, a);
    return kOpaque | redBlue | (green << 8);
}

} // namespace

bool bitBlt(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX, int srcY,
            RasterOp op) {
    return copyWithOp(dst, x, y, width, height, src, srcX, srcY, width, height, op);
}

bool stretchBlt(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                int srcY, int srcWidth, int srcHeight, RasterOp op) {
    return copyWithOp(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, op);
}

bool alphaBlend(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                int srcY, std::uint8_t alpha) {
    if (alpha == 0) // leaves the target as it is; still validate the call
        return runCopy(dst, x, y, width, height, src, srcX, srcY, width, height,
                       [](std::uint32_t&, std::uint32_t) {});
    if (alpha == 255)
        return bitBlt(dst, x, y, width, height, src, srcX, srcY, RasterOp::SrcCopy);
    const std::uint32_t a = alpha;
    return runCopy(dst, x, y, width, height, src, srcX, srcY, width, height,
                   [a](std::uint32_t& d, std::uint32_t s) { d = blendPixel(s, d, a); });
}

bool transparentBlt(Canvas& dst, int x, int y, int width, int height, const Canvas& src, int srcX,
                    int srcY, int srcWidth, int srcHeight, Colour key) {
    const std::uint32_t keyBits = key & kColourBits;
    return runCopy(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight,
                   [keyBits](std::uint32_t& d, std::uint32_t s) {
                       if ((s & kColourBits) != keyBits)
                           d = s | kOpaque;
                   });
}

namespace {
// The tile blend's body, compiled anew into each copy that calls it.
[[gnu::always_inline]] inline bool blendTile(Canvas& dst, int x, int y, const Canvas& mask,
                                             const Canvas& image, std::uint8_t alpha) {
    if (dst.isEmpty() || mask.isEmpty() || image.isEmpty())
        return false;
    // Clipped in 64 bits: x + width cannot overflow.
    const int width = std::min(mask.width(), image.width());
    const int height = std::min(mask.height(), image.height());
    const long long left = std::max<long long>(0, -(long long)x);
    const long long right = std::min<long long>(width, (long long)dst.width() - x);
    const long long top = std::max<long long>(0, -(long long)y);
    const long long bottom = std::min<long long>(height, (long long)dst.height() - y);
    if (alpha == 0 || left >= right || top >= bottom)
        return true;
    const std::uint32_t a = alpha;
    QImage& target = dst.image();
    const qsizetype stride = target.bytesPerLine() / 4;
    auto* const base = reinterpret_cast<std::uint32_t*>(target.bits());
    const qsizetype count = qsizetype(right - left);
    // Branch-free rows the compiler can vectorise. Outside the shape (white
    // mask, black image) c is the target pixel itself, which blends to itself.
    for (long long j = top; j < bottom; ++j) {
        std::uint32_t* d = base + qsizetype(y + j) * stride + qsizetype(x + left);
        const std::uint32_t* m = mask.row(int(j)) + left;
        const std::uint32_t* s = image.row(int(j)) + left;
        if (a == 255) {
            for (qsizetype i = 0; i < count; ++i)
                d[i] = (d[i] & m[i]) | s[i] | kOpaque;
        } else {
            // Byte by byte, the same rounded blend in 16-bit lanes: every
            // step works on each channel alone, and the opaque alpha byte
            // blends to itself.
            auto* db = reinterpret_cast<unsigned char*>(d);
            const auto* mb = reinterpret_cast<const unsigned char*>(m);
            const auto* sb = reinterpret_cast<const unsigned char*>(s);
            const auto sa = static_cast<std::uint16_t>(a);
            const auto da = static_cast<std::uint16_t>(255 - a);
            for (qsizetype i = 0; i < count * 4; ++i) {
                const std::uint16_t c = (db[i] & mb[i]) | sb[i];
                const std::uint16_t v = std::uint16_t(c * sa + db[i] * da + 127);
                db[i] = static_cast<unsigned char>((v + 1 + (v >> 8)) >> 8);
            }
        }
    }
    return true;
}
} // namespace

#if defined(_WIN32) && defined(__x86_64__) && defined(__GNUC__)
namespace {
[[gnu::target("avx2")]] bool maskedBlendWide(Canvas& dst, int x, int y, const Canvas& mask,
                                             const Canvas& image, std::uint8_t alpha) {
    return blendTile(dst, x, y, mask, image, alpha);
}
} // namespace

bool maskedBlend(Canvas& dst, int x, int y, const Canvas& mask, const Canvas& image,
                 std::uint8_t alpha) {
    static const auto blend = __builtin_cpu_supports("avx2") ? maskedBlendWide : maskedBlendPlain;
    return blend(dst, x, y, mask, image, alpha);
}
#else
ZELVO_WIDE_VECTORS
bool maskedBlend(Canvas& dst, int x, int y, const Canvas& mask, const Canvas& image,
                 std::uint8_t alpha) {
    return blendTile(dst, x, y, mask, image, alpha);
}
#endif

bool maskedBlendPlain(Canvas& dst, int x, int y, const Canvas& mask, const Canvas& image,
                      std::uint8_t alpha) {
    return blendTile(dst, x, y, mask, image, alpha);
}
