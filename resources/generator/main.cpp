// Writes every resource of the catalogue into <out>/<TYPE>/<number>.<ext> and
// the resource collection file <out>/zelvo_resources.qrc that packs them under
// the alias "TYPE/number", and the desktop's icon theme pictures into
// <out>/hicolor/<size>x<size>/apps/. The output depends on nothing but the sources.
#include "Catalogue.h"
#include "ResourceBuilder.h"
#include "art/ScreenArt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

QString relativePath(const CatalogueEntry& entry) {
    return QStringLiteral("%1/%2.%3")
        .arg(QString::fromLatin1(entry.type.data(), qsizetype(entry.type.size())))
        .arg(entry.number)
        .arg(QString::fromLatin1(extensionOf(entry.type).data(),
                                 qsizetype(extensionOf(entry.type).size())));
}

// Rewrites a file only when its bytes change, so an unchanged resource keeps
// its time stamp and nothing downstream rebuilds for it.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// The sizes the icon theme looks for, painted from the same art as the window icon.
constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
const char* const kDesktopIconName = "com.vantrope.zelvo";

int writeDesktopIcons(const QDir& out) {
    int failures = 0;
    for (int size : kDesktopIconSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = out.filePath(folder + QStringLiteral("/%1.png").arg(kDesktopIconName));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QImage icon = ScreenArt::icon(size);
        if (icon.size() != QSize(size, size) || !icon.save(&buffer, "PNG") || !out.mkpath(folder) ||
            !writeIfChanged(path, bytes)) {
            std::fprintf(stderr, "resources: could not make %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures;
}

QByteArray collectionFile() {
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const CatalogueEntry& entry : catalogue()) {
        const QString path = relativePath(entry);
        const QString alias = path.section(QLatin1Char('.'), 0, 0);
        // The window's icon is read before the window shows: stored as it is,
        // it is read in place instead of unpacked first.
        const char* stored = entry.type == "ICON" ? " compression-algorithm=\"none\"" : "";
        qrc += QStringLiteral("  <file alias=\"%1\"%2>%3</file>\n")
                   .arg(alias, QLatin1String(stored), path)
                   .toUtf8();
    }
    qrc += "</qresource>\n</RCC>\n";
    return qrc;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the art draws text
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const CatalogueEntry& entry : catalogue()) {
        const QString path = out.filePath(relativePath(entry));
        const QByteArray bytes = ResourceBuilder::build(entry);
        if (bytes.isEmpty() || !out.mkpath(QFileInfo(path).path()) ||
            !writeIfChanged(path, bytes)) {
            std::fprintf(stderr, "resources: could not make %s\n", qPrintable(path));
            ++failures;
        }
    }
    failures += writeDesktopIcons(out);
    // Always rewritten: its time stamp tells the build that packing is due.
    QSaveFile qrc(out.filePath(QStringLiteral("zelvo_resources.qrc")));
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(collectionFile()) < 0 || !qrc.commit()) {
        std::fprintf(stderr, "resources: could not write the collection file\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
