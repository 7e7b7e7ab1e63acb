#pragma once
// The screens, notices, button faces, arrows and icon, painted in code.
// Pictures with transparency come as ARGB32 (premultiplied or not); opaque ones as RGB32.
#include <QImage>

class ScreenArt {
public:
    static QImage gameBackground(); // JPEG 278, 537 x 474
    static QImage intro();          // JPEG 279, 537 x 474, a logo on black
    static QImage menuBackground(); // JPEG 280, 537 x 474
    static QImage help();           // JPEG 299, 537 x 474
    // TIFF 282..290, 306..308, 313..315, 366..371: menu button faces with soft alpha.
    static QImage menuButton(int number);
    // GIF 255..272, 316..321, 360..365, 372..374: toolbar faces (hard-edged transparency: alpha 0 or 255).
    static QImage toolbarButton(int number);
    // GIF 300, 301, 302, 304, 305: pause, completion and start notices (alpha 0 or 255).
    static QImage notice(int number);
    // TIFF 194..209: direction arrows with soft alpha edges.
    static QImage arrow(int number);
    // The application icon at one size (square), with alpha.
    static QImage icon(int size);
};
