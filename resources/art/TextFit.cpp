/*
 * Steps down from the requested pixel size to the largest one at which the text stays inside its
 * box, trying each size as given and then word-wrapped. Letters are checked first, so only text
 * the font can draw itself is measured. The painter gets a new font on success alone; both
 * failures throw and leave its font as it was.
 */
#include "TextFit.h"
#include "TextDoesNotFit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <cmath>

namespace {

bool fitsInside(const QFont& font, const QPaintDevice* device, const QRectF& box, int flags,
                const QString& text) {
    // With word wrap set, the box width decides the line breaks, yet one long word can still come
    // out too wide.
    const QRectF used = QFontMetricsF(font, device).boundingRect(box, flags, text);
    return used.width() <= box.width() && used.height() <= box.height();
}

// A letter the picture's own font has no glyph for would come from whatever
// font the build machine falls back to: a different picture on every machine.
QString lettersMissingFrom(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t letter : text.toUcs4())
        if (!QChar::isSpace(letter) && !raw.supportsCharacter(letter))
            missing += QString::fromUcs4(&letter, 1);
    return missing;
}

QString describe(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

} // namespace

int TextFit::fit(QPainter& painter, const QFont& font, const QRectF& box, int flags,
                 const QString& text) {
    const QString missing = lettersMissingFrom(font, text);
    if (!missing.isEmpty())
        throw TextDoesNotFit(QStringLiteral("\"%1\": the font %2 has no letter %3")
                                 .arg(describe(text), font.family(), missing)
                                 .toStdString());
    const int size = font.pixelSize();
    // Rounded up to stay within the limit: 14 px gives 10.5, so 14, 13, 12 and 11 are tried. The
    // font must be sized in pixels; one sized in points reports -1 and the loop tries nothing.
    const int floor = int(std::ceil(size * kFloor));
    QFont candidate = font;
    for (int pixels = size; pixels >= floor; --pixels) {
        candidate.setPixelSize(pixels);
        for (const int tried : {flags, flags | Qt::TextWordWrap}) {
            if (fitsInside(candidate, painter.device(), box, tried, text)) {
                painter.setFont(candidate);
                return tried;
            }
        }
    }
    throw TextDoesNotFit(QStringLiteral("\"%1\" does not fit its %2 x %3 box even at %4 px "
                                        "(%5 px is the picture's size)")
                             .arg(describe(text))
                             .arg(box.width())
                             .arg(box.height())
                             .arg(floor)
                             .arg(size)
                             .toStdString());
}
