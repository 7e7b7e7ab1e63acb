#include "platform/Resources.h"

#include "platform/DibReader.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
constexpr qsizetype kIconDirectory = 6;
constexpr qsizetype kIconEntry = 16;
constexpr qsizetype kInfoHeader = 40;

quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// A 32-bit picture of an icon group: bottom-up rows of blue, green, red and
// alpha, then the mask, which the alpha makes needless. Null for any other kind.
QImage iconPicture(const QByteArray& group, qsizetype at, qsizetype size) {
    if (at < 0 || size < kInfoHeader || at > group.size() - size)
        return {};
    const qint32 width = qint32(u32(group, at + 4));
    const qint32 height = qint32(u32(group, at + 8)) / 2; // the mask's rows follow
    if (u32(group, at) != kInfoHeader || u16(group, at + 14) != 32 || u32(group, at + 16) != 0 ||
        width <= 0 || height <= 0 || width > 256 || height > 256 ||
        kInfoHeader + qsizetype(width) * height * 4 > size)
        return {};
    QImage picture(width, height, QImage::Format_ARGB32);
    const char* pixels = group.constData() + at + kInfoHeader;
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(height - 1 - y), pixels + qsizetype(y) * width * 4,
                    size_t(width) * 4);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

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

// Qt's reader keeps, per size in the order the sizes first come, the deepest
// picture. All of those are 32-bit in the game's icon; any other kind goes
// to Qt's reader.
QIcon Resources::icon(int number) {
    const QByteArray group = data("ICON", number);
    if (group.size() < kIconDirectory || u16(group, 2) != 1)
        return {};
    const int count = u16(group, 4);
    if (group.size() < kIconDirectory + count * kIconEntry)
        return {};
    struct Slot {
        int width, height, depth;
        qsizetype entry;
    };
    std::vector<Slot> bySize;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = kIconDirectory + i * kIconEntry;
        const int width = quint8(group[entry]) ? quint8(group[entry]) : 256;
        const int height = quint8(group[entry + 1]) ? quint8(group[entry + 1]) : 256;
        const int depth = u16(group, entry + 6);
        auto same = std::find_if(bySize.begin(), bySize.end(), [&](const Slot& slot) {
            return slot.width == width && slot.height == height;
        });
        if (same == bySize.end())
            bySize.push_back({width, height, depth, entry});
        else if (depth > same->depth)
            *same = {width, height, depth, entry};
    }
    QIcon icon;
    for (const Slot& slot : bySize) {
        const QImage picture = iconPicture(group, qsizetype(u32(group, slot.entry + 12)),
                                           qsizetype(u32(group, slot.entry + 8)));
        if (picture.isNull() || picture.width() != slot.width || picture.height() != slot.height)
            return QIcon(path("ICON", number));
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
