#include "platform/Resources.h"

#include "platform/DibReader.h"

#include <QFile>
#include <QResource>

QString Resources::path(std::string_view type, int number) {
    return QStringLiteral(":/%1/%2")
        .arg(QString::fromLatin1(type.data(), qsizetype(type.size())))
        .arg(number);
}

// A resource stored uncompressed is read in place, where the executable holds
// it: no copy is made.
QByteArray Resources::data(std::string_view type, int number) {
    const QResource resource(path(type, number));
    if (!resource.isValid() || resource.size() <= 0) // a folder has no size
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   qsizetype(resource.size()));
}

bool Resources::exists(std::string_view type, int number) {
    return QFile::exists(path(type, number));
}

Picture Resources::picture(std::string_view type, int number) {
    const QByteArray bytes = data(type, number);
    if (type == "JPEG")
        return Picture::decode(bytes, PictureFormat::Jpeg);
    if (type == "TIFF")
        return Picture::decode(bytes, PictureFormat::Tiff);
    if (type == "GIF")
        return Picture::decode(bytes, PictureFormat::Gif);
    return {};
}

Canvas Resources::bitmap(int number) {
    return DibReader::read(data("BITMAP", number));
}
