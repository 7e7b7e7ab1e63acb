#pragma once
// An offscreen picture drawn onto any canvas in one call: the whole surface,
// one to one, with its top-left corner at a point, combined by a raster
// operation, a constant alpha or a transparent colour.
#include "platform/Canvas.h"
#include "platform/RasterOp.h"

#include <utility>

class Surface {
public:
    Surface() = default; // empty: size -1 x -1, draws nothing
    Surface(int width, int height); // pixels not initialised (black here)
    explicit Surface(Canvas bitmap); // takes the bitmap over; an empty canvas gives an empty surface
    Surface(const Surface& other); // an empty source gives an empty copy
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    ~Surface() = default;

    bool draw(Canvas& target, int x, int y, RasterOp op) const;
    bool draw(Canvas& target, float x, float y, RasterOp op) const; // truncates toward zero
    // alpha > 1: opaque copy; alpha < 0 or NaN: nothing, true; else constant alpha trunc(alpha*255).
    bool drawAlpha(Canvas& target, int x, int y, float alpha) const;
    bool drawAlpha(Canvas& target, float x, float y, float alpha) const;
    // Source pixels of exactly the key colour leave the target unchanged.
    bool drawTransparent(Canvas& target, int x, int y, Colour key) const;

    Canvas& dc() { return canvas_; }
    const Canvas& dc() const { return canvas_; }
    std::pair<int, int> size() const { return {width_, height_}; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ < 0; }
    void release(); // empty again; harmless to repeat

private:
    Canvas canvas_;
    int width_ = -1;
    int height_ = -1;
};
