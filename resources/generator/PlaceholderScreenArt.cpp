// Weak stand-in screens and faces:
// each yields to the painted version as soon as that one is compiled in.
#include "Catalogue.h"
#include "art/ScreenArt.h"

#include <QPainter>

namespace {

// The first entry with this type and number wins. Without one the size is invalid, which plate
// answers with a null image.
QSize listedSize(std::string_view type, int number) {
    for (const CatalogueEntry& entry : catalogue())
        if (entry.type == type && entry.number == number)
            return {entry.width, entry.height};
    return {};
}

QImage plate(QSize size, QColor colour, bool opaque) {
    if (size.isEmpty())
        return {};
    // With RGB32 the corners outside the rounded rectangle stay black; with the alpha format they
    // stay transparent.
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(colour.darker(180), 2));
    // The inset of one pixel keeps the two-pixel pen, which straddles the outline, inside the
    // image.
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 6, 6);
    return image;
}

} // namespace

// The size is written out here and not looked up; ResourceBuilder::fitted scales the plate if the
// catalogue lists another.
[[gnu::weak]] QImage ScreenArt::gameBackground() {
    return plate({537, 474}, QColor(40, 70, 110), true);
}
[[gnu::weak]] QImage ScreenArt::intro() {
    return plate({537, 474}, QColor(20, 20, 20), true);
}
[[gnu::weak]] QImage ScreenArt::menuBackground() {
    return plate({537, 474}, QColor(70, 40, 110), true);
}
[[gnu::weak]] QImage ScreenArt::help() {
    return plate({537, 474}, QColor(50, 90, 60), true);
}
[[gnu::weak]] QImage ScreenArt::menuButton(int number) {
    return plate(listedSize("TIFF", number), QColor(200, 150, 40), false);
}
// Opaque, so the GIF made from it has no see-through corners.
[[gnu::weak]] QImage ScreenArt::toolbarButton(int number) {
    return plate(listedSize("GIF", number), QColor(90, 160, 200), true);
}
[[gnu::weak]] QImage ScreenArt::notice(int number) {
    return plate(listedSize("GIF", number), QColor(230, 230, 200), true);
}
[[gnu::weak]] QImage ScreenArt::arrow(int number) {
    // The brush's alpha of 200 leaves the face partly transparent.
    return plate(listedSize("TIFF", number), QColor(250, 250, 250, 200), false);
}
[[gnu::weak]] QImage ScreenArt::icon(int size) {
    return plate({size, size}, QColor(60, 160, 90), false);
}
