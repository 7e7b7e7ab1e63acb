#pragma once
// Turns one catalogue entry into the bytes of its file: asks the art for the
// picture, fits it to the listed size and encodes it in the listed format.
#include "Catalogue.h"

#include <QByteArray>
#include <QImage>

class ResourceBuilder {
  public:
    static QByteArray build(const CatalogueEntry& entry);
    // The picture at exactly the listed size: a missing one becomes transparent,
    // a wrongly sized one is scaled; both are reported on stderr.
    static QImage fitted(const QImage& image, const CatalogueEntry& entry);
};
