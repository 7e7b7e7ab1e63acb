// Words set in a picture's box: left alone when they fit, wrapped or shrunk
// (never below the floor) when they are longer, refused when nothing fits.
#include "art/TextFit.h"
#include "art/ScreenBrush.h"
#include "art/TextDoesNotFit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Runs TextFit::fit against a throwaway canvas and looks at its two results: the flags it returns
// and the font it leaves on the painter. Most boxes that should be too tight are sized from the
// measured width of the words, so the cases do not hang on one font's exact metrics.
struct Fitted {
    int flags;
    QFont font;
};

// A TextDoesNotFit thrown by the fitting passes straight through to the caller, which the refusal
// tests rely on.
Fitted fitOnCanvas(const QFont& font, const QRectF& box, int flags, const QString& text) {
    QImage canvas(400, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    const int fittedFlags = TextFit::fit(painter, font, box, flags, text);
    return {fittedFlags, painter.font()};
}

} // namespace

TEST(TextFit, WordsThatFitKeepTheirFontAndFlags) {
    const QFont font = ScreenBrush::font(14, true);
    const Fitted fitted =
        fitOnCanvas(font, QRectF(0, 0, 200, 40), Qt::AlignCenter, QStringLiteral("PLAY\nGAME"));
    EXPECT_EQ(fitted.flags, int(Qt::AlignCenter));
    EXPECT_EQ(fitted.font, font);
}

TEST(TextFit, LongerWordsWrapWhereTheBoxIsTallAndShrinkWhereItIsNot) {
    const QFont font = ScreenBrush::font(20);
    const QString words = QStringLiteral("Klick auf das Spielfeld");
    const qreal width = QFontMetricsF(font).horizontalAdvance(words);
    struct Case {
        QSizeF box;
        bool wraps;
        bool shrinks;
    };
    // Each case leaves one way out: the first box is too narrow but tall enough for a second line,
    // the second too low for one.
    const Case cases[] = {
        {{width * 0.7, 80}, true, false}, // room for two lines at the full size
        {{width * 0.9, 28}, false, true}, // one line only: a smaller size
    };
    for (const Case& c : cases) {
        const Fitted fitted = fitOnCanvas(font, QRectF(QPointF(), c.box), Qt::AlignCenter, words);
        EXPECT_EQ(bool(fitted.flags & Qt::TextWordWrap), c.wraps) << c.box.width();
        EXPECT_EQ(fitted.font.pixelSize() < 20, c.shrinks) << c.box.width();
        // The floor for a 20-pixel font is three quarters of it.
        EXPECT_GE(fitted.font.pixelSize(), 15) << c.box.width();
    }
}

TEST(TextFit, WordsTooLongEvenAtTheFloorAreRefusedByName) {
    const QFont font = ScreenBrush::font(20);
    const QString words = QStringLiteral("ЗАГРУЗИТЬ");
    const qreal width = QFontMetricsF(font).horizontalAdvance(words);
    try {
        // A single word cannot wrap, and at 15 pixels it still needs about 0.75 of its full width,
        // more than the 0.7 offered.
        fitOnCanvas(font, QRectF(0, 0, width * 0.7, 28), Qt::AlignCenter, words);
        FAIL() << "no refusal";
    } catch (const TextDoesNotFit& refusal) {
        EXPECT_NE(std::string(refusal.what()).find(words.toStdString()), std::string::npos);
    }
}

TEST(TextFit, LettersMissingFromThePicturesFontAreRefused) {
    const QFont font = ScreenBrush::font(14);
    EXPECT_NO_THROW(fitOnCanvas(font, QRectF(0, 0, 300, 40), Qt::AlignLeft,
                                QStringLiteral("Überall: где угодно, ¡Campeón!")));
    // The box held a much longer text just above, so the refusal comes from the letters and not
    // from the room.
    EXPECT_THROW(fitOnCanvas(font, QRectF(0, 0, 300, 40), Qt::AlignLeft, QStringLiteral("拼图")),
                 TextDoesNotFit);
}
