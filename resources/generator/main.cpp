// Writes every resource of the catalogue into <out>/<TYPE>/<number>.<ext>, each
// further language's pictures with words into <out>/<lang>/<TYPE>/<number>.<ext>,
// the resource collection file <out>/zelvo_resources.qrc that packs them under
// the alias "TYPE/number" (a language's under the same alias, chosen by the
// locale), and the desktop's icon theme pictures into <out>/hicolor/<size>x<size>/apps/.
// A language comes as its compiled translation of the pictures' words,
// pictures_<lang>.qm. The output depends on nothing but the sources.
#include "Catalogue.h"
#include "ResourceBuilder.h"
#include "art/ScreenArt.h"
#include "art/ScreenBrush.h"
#include "art/TextDoesNotFit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace {

struct Language {
    QString code; // "de"
    QString translation;
};

QString relativePath(const CatalogueEntry& entry) {
    return QStringLiteral("%1/%2.%3")
        .arg(QString::fromLatin1(entry.type.data(), qsizetype(entry.type.size())))
        .arg(entry.number)
        .arg(QString::fromLatin1(extensionOf(entry.type).data(),
                                 qsizetype(extensionOf(entry.type).size())));
}

QString aliasOf(const CatalogueEntry& entry) {
    return relativePath(entry).section(QLatin1Char('.'), 0, 0);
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

// Paints and writes one resource; words that do not fit fail the build and
// name the picture, the language and the words.
int writeResource(const QDir& out, const QString& path, const CatalogueEntry& entry,
                  const char* language) {
    QByteArray bytes;
    try {
        bytes = ResourceBuilder::build(entry);
    } catch (const TextDoesNotFit& fault) {
        std::fprintf(stderr, "resources: %s %d in %s: %s\n", entry.type.data(), entry.number,
                     language, fault.what());
        return 1;
    }
    if (bytes.isEmpty() || !out.mkpath(QFileInfo(path).path()) || !writeIfChanged(path, bytes)) {
        std::fprintf(stderr, "resources: could not make %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

int writeLanguage(const QDir& out, const Language& language) {
    QTranslator translator;
    if (!translator.load(language.translation)) {
        std::fprintf(stderr, "resources: could not read %s\n", qPrintable(language.translation));
        return 1;
    }
    QCoreApplication::installTranslator(&translator);
    int failures = 0;
    const QByteArray code = language.code.toUtf8();
    for (const CatalogueEntry& entry : catalogue())
        if (carriesWords(entry))
            failures += writeResource(
                out, out.filePath(language.code + QLatin1Char('/') + relativePath(entry)), entry,
                code.constData());
    QCoreApplication::removeTranslator(&translator);
    return failures;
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

QByteArray collectionFile(const std::vector<Language>& languages) {
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const CatalogueEntry& entry : catalogue()) {
        // The window's icon is read before the window shows: stored as it is,
        // it is read in place instead of unpacked first.
        const char* stored = entry.type == "ICON" ? " compression-algorithm=\"none\"" : "";
        qrc += QStringLiteral("  <file alias=\"%1\"%2>%3</file>\n")
                   .arg(aliasOf(entry), QLatin1String(stored), relativePath(entry))
                   .toUtf8();
    }
    qrc += "</qresource>\n";
    for (const Language& language : languages) {
        qrc += QStringLiteral("<qresource prefix=\"/\" lang=\"%1\">\n").arg(language.code).toUtf8();
        for (const CatalogueEntry& entry : catalogue())
            if (carriesWords(entry))
                qrc += QStringLiteral("  <file alias=\"%1\">%2/%3</file>\n")
                           .arg(aliasOf(entry), language.code, relativePath(entry))
                           .toUtf8();
        qrc += "</qresource>\n";
    }
    qrc += "</RCC>\n";
    return qrc;
}

// pictures_de.qm -> de
std::vector<Language> languagesOf(const QStringList& translations) {
    std::vector<Language> languages;
    for (const QString& path : translations)
        languages.push_back(
            {QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1), path});
    return languages;
}

// Another font would set every word differently, and a machine without this
// one would quietly make other pictures.
bool pictureFontIsPresent() {
    const QString wanted = ScreenBrush::font(12).family();
    if (QFontInfo(ScreenBrush::font(12)).family() == wanted &&
        QFontInfo(ScreenBrush::font(12, true)).bold())
        return true;
    std::fprintf(stderr,
                 "resources: the pictures' words are set in %s, regular and bold, which this "
                 "machine lacks (Debian: fonts-dejavu-core)\n",
                 qPrintable(wanted));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the art draws text
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [pictures_LANG.qm ...]\n", argv[0]);
        return 2;
    }
    if (!pictureFontIsPresent())
        return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::vector<Language> languages = languagesOf(app.arguments().mid(2));
    int failures = 0;
    for (const CatalogueEntry& entry : catalogue())
        failures += writeResource(out, out.filePath(relativePath(entry)), entry, "en");
    for (const Language& language : languages)
        failures += writeLanguage(out, language);
    failures += writeDesktopIcons(out);
    // Always rewritten: its time stamp tells the build that packing is due.
    QSaveFile qrc(out.filePath(QStringLiteral("zelvo_resources.qrc")));
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(collectionFile(languages)) < 0 ||
        !qrc.commit()) {
        std::fprintf(stderr, "resources: could not write the collection file\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
