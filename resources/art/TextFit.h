#pragma once
// Sets a picture's words in their box. Words that fit at the picture's own size
// are left exactly as they are; longer ones (another language's) first wrap where
// the box has room for more lines, then shrink, never below kFloor of the size.
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

class TextFit {
  public:
    static constexpr double kFloor = 0.75;

    // Gives the painter the font the text fits at and returns the flags to draw
    // it with (flags, or flags with word wrap). Throws TextDoesNotFit when no size
    // down to the floor fits, or when the font lacks a letter of the text.
    static int fit(QPainter& painter, const QFont& font, const QRectF& box, int flags,
                   const QString& text);
};
