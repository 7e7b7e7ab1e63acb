#include "platform/Resources.h"

#include "platform/DibReader.h"

#include <QFile>

QString Resources::path(std::string_view type, int number) {
    return QStringLiteral(":/%1/%2")
        .arg(QString::fromLatin1(type.data(), qsizetype(type.size())))
        .arg(number);
}

QByteArray Resources::data(std::string_view type, int number) {
    QFile file(path(type, number));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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

Canvas Resources::bitmap(int number) { return DibReader::read(data("BITMAP", number)); }
