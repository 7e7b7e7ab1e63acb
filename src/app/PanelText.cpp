/*
 * Makes the panel font and the clock text, keeping no state.
 */
#include "app/PanelText.h"

#include <cstdio>

QFont PanelText::font(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

std::string PanelText::clock(int seconds) {
    char text[64] = {};
    // Two digits are a least width: 3725 gives "01:02:05", 360000 gives "100:00:00".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60,
                  seconds % 60);
    return text;
}
