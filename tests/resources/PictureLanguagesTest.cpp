// Every picture with words comes in every language, under the English one's
// number, and the locale picks it: the screens ask for ":/TIFF/282" as before.
#include "art/ScreenArt.h"
#include "generator/Catalogue.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QLocale>
#include <QResource>
#include <QString>
#include <QTranslator>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

QByteArray bytesIn(const CatalogueEntry& entry, const QLocale& locale) {
    const QResource resource(Resources::path(entry.type, entry.number), locale);
    return resource.isValid() ? resource.uncompressedData() : QByteArray();
}

QStringList pictureLanguages() {
    return QStringLiteral(ZELVO_PICTURE_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QImage painted(const CatalogueEntry& entry) {
    switch (entry.kind) {
    case ArtKind::MenuButton:
        return ScreenArt::menuButton(entry.number);
    case ArtKind::Notice:
        return ScreenArt::notice(entry.number);
    default:
        break;
    }
    switch (entry.number) {
    case 278:
        return ScreenArt::gameBackground();
    case 279:
        return ScreenArt::intro();
    case 280:
        return ScreenArt::menuBackground();
    }
    return ScreenArt::help();
}

// Sets the program's locale for one test, as the language choice at start does.
class DefaultLocale {
  public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

  private:
    QLocale previous_;
};

} // namespace

// A picture whose words read differently in a language (painted here with
// and without its translation) is packed for it and differs from English.
TEST(PictureLanguages, EveryPictureWithWordsHasItsOwnInEveryLanguage) {
    const QStringList languages = pictureLanguages();
    for (const QString& language :
         {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("ru")})
        EXPECT_TRUE(languages.contains(language)) << language.toStdString();
    std::vector<std::pair<CatalogueEntry, QImage>> english;
    for (const CatalogueEntry& entry : catalogue())
        if (carriesWords(entry))
            english.emplace_back(entry, painted(entry));
    ASSERT_EQ(english.size(), 30u);
    for (const QString& language : languages) {
        QTranslator translation;
        ASSERT_TRUE(
            translation.load(QStringLiteral(ZELVO_PICTURE_TRANSLATIONS "/pictures_") + language))
            << language.toStdString();
        QCoreApplication::installTranslator(&translation);
        int differing = 0;
        for (const auto& [entry, englishPicture] : english) {
            const std::string name = language.toStdString() + " " + std::string(entry.type) + " " +
                                     std::to_string(entry.number);
            const QByteArray packedEnglish = bytesIn(entry, QLocale(QLocale::English));
            const QByteArray packed = bytesIn(entry, QLocale(language));
            ASSERT_FALSE(packedEnglish.isEmpty()) << name;
            EXPECT_FALSE(packed.isEmpty()) << name;
            if (painted(entry) != englishPicture) {
                ++differing;
                EXPECT_NE(packed, packedEnglish) << name;
            }
        }
        QCoreApplication::removeTranslator(&translation);
        // The same word in both languages is rare: French keeps "records".
        EXPECT_GE(differing, 27) << language.toStdString();
    }
}

TEST(PictureLanguages, TheProgramsLocalePicksThePicturesAndOthersKeepEnglish) {
    const CatalogueEntry playGame{"TIFF", 282, 165, 185, ArtKind::MenuButton};
    const CatalogueEntry arrow{"TIFF", 194, 17, 31, ArtKind::Arrow};
    const QByteArray english = bytesIn(playGame, QLocale(QLocale::English));
    const QByteArray german = bytesIn(playGame, QLocale(QLocale::German));
    {
        const DefaultLocale locale(QLocale(QLocale::German, QLocale::Austria));
        EXPECT_EQ(Resources::data("TIFF", 282), german);
        EXPECT_EQ(Resources::data("TIFF", 194), bytesIn(arrow, QLocale(QLocale::English)));
    }
    {
        const DefaultLocale locale(QLocale(QLocale::Italian)); // no pictures of its own
        EXPECT_EQ(Resources::data("TIFF", 282), english);
    }
}
