#pragma once
// One line of text that is drawn again and again at the same place, as a
// status display is on every frame. The first drawing goes through
// Canvas::drawText; the stamp keeps the pixels it found and the pixels it left.
// While the text, the canvas's text state and the pixels underneath stay the
// same, the next drawing copies the pixels it left: the same result to the
// bit, without Qt's text machinery and without allocating.
#include "platform/Canvas.h"

#include <QFont>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CanvasTextStamp {
  public:
    // What dc.drawText(text, rect, align) does, with the canvas's own font,
    // colours and background mode.
    void draw(Canvas& dc, std::string_view text, const Rect& rect, TextAlign align);

  private:
    bool matches(const Canvas& dc, std::string_view text, const Rect& rect, TextAlign align) const;
    void copyOut(const Canvas& dc, std::vector<std::uint32_t>& pixels) const;

    bool valid_ = false;
    std::string text_;
    Rect rect_;
    TextAlign align_ = TextAlign::Left;
    QFont font_;
    Colour textColour_ = 0;
    Colour backgroundColour_ = 0;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    Rect area_;                        // the rectangle clipped to the canvas
    std::vector<std::uint32_t> under_; // before the text, row by row
    std::vector<std::uint32_t> drawn_; // after it
};
