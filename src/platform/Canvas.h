#pragma once
// The stand-in for a device context with a bitmap selected: RGB32 pixels
// (0xFFRRGGBB, alpha byte always 0xFF) plus the drawing state that the
// drawing calls use. Blits between canvases are the free functions of Blit.h.
#include "core/Geometry.h"

#include <QFont>
#include <QImage>
#include <cstdint>
#include <optional>
#include <string_view>

enum class BackgroundMode { Opaque, Transparent };
enum class TextAlign { Left, Centre, Right };

class Canvas {
  public:
    Canvas() = default;                   // empty: no pixels, every operation does nothing
    Canvas(int width, int height);        // filled black
    explicit Canvas(const QImage& image); // converted to RGB32

    bool isEmpty() const { return image_.isNull(); }
    int width() const { return image_.isNull() ? 0 : image_.width(); }
    int height() const { return image_.isNull() ? 0 : image_.height(); }

    // Rows are contiguous 32-bit pixels; callers keep x and y in range.
    std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }
    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
    }
    // Bounds-checked single pixels: reads outside give 0, writes outside do nothing.
    Colour pixel(int x, int y) const;
    void setPixel(int x, int y, Colour colour);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Drawing state. An absent brush or pen draws nothing for that part.
    void selectBrush(std::optional<Colour> brush) { brush_ = brush; }
    void selectPen(std::optional<Colour> pen) { pen_ = pen; }
    std::optional<Colour> brush() const { return brush_; }
    std::optional<Colour> pen() const { return pen_; }
    void setFont(const QFont& font) { font_ = font; }
    const QFont& font() const { return font_; }
    void setTextColour(Colour colour) { textColour_ = colour; }
    Colour textColour() const { return textColour_; }
    void setBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }
    BackgroundMode backgroundMode() const { return backgroundMode_; }
    void setBackgroundColour(Colour colour) { backgroundColour_ = colour; }
    Colour backgroundColour() const { return backgroundColour_; }

    // Fills [left, right) x [top, bottom) with a colour, clipped to the canvas.
    void fill(const Rect& rect, Colour colour);
    // Outline of one pixel in the pen, inside filled with the brush; right and
    // bottom exclusive, clipped.
    void rectangle(int left, int top, int right, int bottom);
    // Fills with the brush the 4-connected area around (x, y) that does not have
    // the border colour. False when there is no brush or the start is off the canvas
    // or on the border colour.
    bool floodFill(int x, int y, Colour border);
    // One line of text in the rectangle, aligned left, centred or right, top
    // aligned, clipped to the rectangle; with an opaque background mode the
    // rectangle is first filled with the background colour.
    // text is UTF-8.
    void drawText(std::string_view text, const Rect& rect, TextAlign align);

  private:
    QImage image_;
    std::optional<Colour> brush_ = kWhite;
    std::optional<Colour> pen_ = kBlack;
    QFont font_;
    Colour textColour_ = kBlack;
    Colour backgroundColour_ = kWhite;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
};
