/*
 * Owns a canvas along with the size that marks whether it holds a picture, and draws it whole onto
 * other canvases. Width and height stay -1 until the canvas is known to have pixels, and the
 * drawing calls test that before touching it. The float overloads only truncate the position and
 * hand over to the int ones.
 */
#include "platform/Surface.h"

#include "platform/Blit.h"

#include <climits>
#include <cmath>

namespace {

// Truncation toward zero. Positions beyond the int range (or NaN) land far
// off every canvas instead of being undefined behaviour.
int truncateToInt(float value) {
    // float(INT_MAX) rounds up to 2147483648, one past the int range, so the test must be >= for
    // the cast below to stay defined.
    if (std::isnan(value) || value <= float(INT_MIN) || value >= float(INT_MAX))
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

Surface::Surface(int width, int height) : canvas_(width, height) {
    if (canvas_.isEmpty())
        return; // no pixels could be made: stays empty
    width_ = width;
    height_ = height;
}

Surface::Surface(Canvas bitmap) : canvas_(std::move(bitmap)) {
    if (canvas_.isEmpty())
        return;
    width_ = canvas_.width();
    height_ = canvas_.height();
}

Surface::Surface(const Surface& other) {
    if (other.isEmpty() || other.canvas_.isEmpty())
        return;
    canvas_ = Canvas(other.width_, other.height_);
    if (canvas_.isEmpty())
        return;
    bitBlt(canvas_, 0, 0, other.width_, other.height_, other.canvas_, 0, 0, RasterOp::SrcCopy);
    // Set last, so a copy whose canvas could not be made stays empty.
    width_ = other.width_;
    height_ = other.height_;
}

Surface& Surface::operator=(const Surface& other) {
    // Builds the copy as a temporary, then the move assignment takes it over.
    if (this != &other)
        *this = Surface(other);
    return *this;
}

Surface::Surface(Surface&& other) noexcept
    : canvas_(std::move(other.canvas_)), width_(other.width_), height_(other.height_) {
    // Moving an int leaves it unchanged, so without this the source would still claim a size.
    other.release();
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this != &other) {
        canvas_ = std::move(other.canvas_);
        width_ = other.width_;
        height_ = other.height_;
        other.release();
    }
    return *this;
}

bool Surface::draw(Canvas& target, int x, int y, RasterOp op) const {
    if (isEmpty())
        return false;
    return stretchBlt(target, x, y, width_, height_, canvas_, 0, 0, width_, height_, op);
}

bool Surface::draw(Canvas& target, float x, float y, RasterOp op) const {
    return draw(target, truncateToInt(x), truncateToInt(y), op);
}

bool Surface::drawAlpha(Canvas& target, int x, int y, float alpha) const {
    if (alpha > 1.0f)
        return draw(target, x, y, RasterOp::SrcCopy);
    if (!(alpha >= 0.0f)) // below zero, or not a number
        return true;
    if (isEmpty())
        return false;
    // Rounds down: 0.5 gives 127, and exactly 1.0 still blends, with 255.
    const auto constant = static_cast<std::uint8_t>(alpha * 255.0f);
    return alphaBlend(target, x, y, width_, height_, canvas_, 0, 0, constant);
}

bool Surface::drawAlpha(Canvas& target, float x, float y, float alpha) const {
    return drawAlpha(target, truncateToInt(x), truncateToInt(y), alpha);
}

bool Surface::drawTransparent(Canvas& target, int x, int y, Colour key) const {
    if (isEmpty())
        return false;
    return transparentBlt(target, x, y, width_, height_, canvas_, 0, 0, width_, height_, key);
}

void Surface::release() {
    canvas_ = Canvas();
    width_ = -1;
    height_ = -1;
}
