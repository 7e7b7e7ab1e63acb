#pragma once
// The files made by the resource generator and packed into the executable,
// found by type name ("JPEG", "TIFF", "GIF", "BITMAP", "WAVE", "ICON") and number.
// A resource that is missing gives empty data, an empty picture or canvas.
#include "platform/Canvas.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QIcon>
#include <QString>
#include <string_view>

class Resources {
  public:
    static QString path(std::string_view type, int number); // ":/JPEG/278"
    // The bytes, in place when the resource is stored uncompressed.
    static QByteArray data(std::string_view type, int number);
    static bool exists(std::string_view type, int number);
    // "JPEG", "TIFF" or "GIF" decoded as that format.
    static Picture picture(std::string_view type, int number);
    // A "BITMAP" read with DibReader.
    static Canvas bitmap(int number);
    // An "ICON" group: per size its deepest picture, as Qt's icon reader picks
    // them, read here without the image plugins or the type database.
    static QIcon icon(int number);
};
