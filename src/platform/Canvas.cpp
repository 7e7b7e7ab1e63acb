#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// The font a fresh canvas writes with: one that ships with the system, bold
// like the classic system font. Qt falls back to its default sans family when
// DejaVu is missing.
QFont fixedFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// [begin, end) of a span clipped to [0, limit), in 64 bits so that extreme
// coordinates cannot overflow.
struct Span {
    int begin = 0;
    int end = 0;
    bool isEmpty() const { return begin >= end; }
};

Span clipSpan(long long begin, long long end, int limit) {
    const long long b = std::max<long long>(begin, 0);
    const long long e = std::min<long long>(end, limit);
    if (b >= e)
        return {};
    return {int(b), int(e)};
}

void forceOpaque(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= kOpaque;
    }
}

// Where a line of the given width starts inside [left, right); the text may
// stick out on both sides, where the clip cuts it.
long long textLeft(TextAlign align, long long left, long long right, long long textWidth) {
    switch (align) {
    case TextAlign::Centre:
        return left + (right - left - textWidth) / 2;
    case TextAlign::Right:
        return right - textWidth;
    case TextAlign::Left:
        break;
    }
    return left;
}

} // namespace

Canvas::Canvas(int width, int height) : font_(fixedFont()) {
    if (width <= 0 || height <= 0)
        return;
    image_ = QImage(width, height, QImage::Format_RGB32);
    if (!image_.isNull())
        image_.fill(kBlack);
}

Canvas::Canvas(const QImage& image) : font_(fixedFont()) {
    if (image.isNull())
        return;
    if (image.format() == QImage::Format_RGB32) {
        image_ = image;
    } else {
        // Premultiplied colour with an opaque alpha byte is the picture over black.
        image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image_.reinterpretAsFormat(QImage::Format_RGB32);
    }
    forceOpaque(image_);
}

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    return row(y)[x];
}

void Canvas::setPixel(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    row(y)[x] = colour | kOpaque;
}

void Canvas::fill(const Rect& rect, Colour colour) {
    const Span xs = clipSpan(rect.left, rect.right, width());
    const Span ys = clipSpan(rect.top, rect.bottom, height());
    if (xs.isEmpty() || ys.isEmpty())
        return;
    for (int y = ys.begin; y < ys.end; ++y)
        std::fill(row(y) + xs.begin, row(y) + xs.end, colour | kOpaque);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    if (!pen_) {
        if (brush_)
            fill({left, top, right, bottom}, *brush_);
        return;
    }
    // The inside, one pixel in from every edge, computed in 64 bits and
    // clamped back: fill() clips anyway.
    const auto inner = [](long long v) {
        return int(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    if (brush_)
        fill({inner(left + 1LL), inner(top + 1LL), inner(right - 1LL), inner(bottom - 1LL)},
             *brush_);
    const Colour pen = *pen_;
    const int lastX = inner(right - 1LL);
    const int lastY = inner(bottom - 1LL);
    fill({left, top, right, inner(top + 1LL)}, pen);
    fill({left, lastY, right, bottom}, pen);
    fill({left, top, inner(left + 1LL), bottom}, pen);
    fill({lastX, top, right, bottom}, pen);
}

// Scanline fill. Filled pixels get a clear alpha byte while the fill runs, so
// that a brush of any colour (even one already present in the area) marks
// them as done; the alpha is made opaque again at the end.
bool Canvas::floodFill(int x, int y, Colour border) {
    if (!brush_ || x < 0 || y < 0 || x >= width() || y >= height())
        return false;
    const std::uint32_t borderBits = border & kColourBits;
    const std::uint32_t mark = *brush_ & kColourBits; // alpha 0: filled during this call
    const auto fillable = [&](const std::uint32_t* line, int px) {
        const std::uint32_t p = line[px];
        return (p & kOpaque) == kOpaque && (p & kColourBits) != borderBits;
    };
    if (!fillable(row(y), x))
        return false;

    const int w = width();
    const int h = height();
    int minY = y;
    int maxY = y;
    std::vector<Point> seeds{{x, y}};
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        std::uint32_t* line = row(seed.y);
        if (!fillable(line, seed.x))
            continue;
        int left = seed.x;
        while (left > 0 && fillable(line, left - 1))
            --left;
        int right = seed.x + 1;
        while (right < w && fillable(line, right))
            ++right;
        std::fill(line + left, line + right, mark);
        minY = std::min(minY, seed.y);
        maxY = std::max(maxY, seed.y);
        // One seed per run of fillable pixels in the rows above and below.
        for (const int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const std::uint32_t* next = row(ny);
            bool inRun = false;
            for (int px = left; px < right; ++px) {
                const bool can = fillable(next, px);
                if (can && !inRun)
                    seeds.push_back({px, ny});
                inRun = can;
            }
        }
    }
    for (int py = minY; py <= maxY; ++py) {
        std::uint32_t* line = row(py);
        for (int px = 0; px < w; ++px)
            line[px] |= kOpaque;
    }
    return true;
}

void Canvas::drawText(std::string_view text, const Rect& rect, TextAlign align) {
    if (isEmpty() || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    if (backgroundMode_ == BackgroundMode::Opaque)
        fill(rect, backgroundColour_);
    const Span xs = clipSpan(rect.left, rect.right, width());
    const Span ys = clipSpan(rect.top, rect.bottom, height());
    if (xs.isEmpty() || ys.isEmpty() || text.empty())
        return;

    const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QFontMetrics metrics(font_);
    const long long textWidth = metrics.horizontalAdvance(line);
    const long long x = textLeft(align, rect.left, rect.right, textWidth);
    const long long baseline = rect.top + (long long)metrics.ascent();
    // Off the canvas entirely: nothing to draw (and no huge coordinates for Qt).
    if (x >= width() || x + textWidth <= 0 || baseline - metrics.ascent() >= height() ||
        baseline + metrics.descent() <= 0)
        return;
    {
        QPainter painter(&image_);
        painter.setFont(font_);
        painter.setPen(QColor::fromRgb(textColour_));
        painter.setClipRect(QRect(xs.begin, ys.begin, xs.end - xs.begin, ys.end - ys.begin));
        painter.drawText(QPoint(int(x), int(baseline)), line);
    }
    // The raster engine keeps RGB32 opaque, but make sure of it.
    for (int y = ys.begin; y < ys.end; ++y)
        for (int px = xs.begin; px < xs.end; ++px)
            row(y)[px] |= kOpaque;
}
