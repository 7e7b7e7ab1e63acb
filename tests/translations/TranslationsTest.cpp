// The language chosen at start, the stored choice, the plural forms and text
// outside Latin-1 on our own canvas.
#include "app/LanguageChoice.h"
#include "platform/Canvas.h"
#include "store/Settings.h"
#include "support/LanguageScope.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A stored code wins over the system's list only when it is exactly one of ours. Otherwise the
// list is walked in order and reduced to the bare language: with ja-JP, ru-RU, de the first is not
// spoken, so ru is chosen, although de would match without cutting off a country. An empty list,
// or one with nothing spoken, ends at en.
TEST(LanguageChoice, StoredChoiceThenTheSystemsFirstSpokenLanguageThenEnglish) {
    struct Case {
        const char* stored;
        QStringList system;
        const char* chosen;
    };
    const Case cases[] = {
        {"de", {"fr-FR"}, "de"},  {"", {"fr-FR", "de"}, "fr"}, {"", {"ja-JP", "ru-RU", "de"}, "ru"},
        {"", {"es_MX"}, "es"},    {"", {"ja-JP"}, "en"},       {"", {}, "en"},
        {"DE", {"es"}, "es"},     // damaged: the system's
        {"pseudo", {"fr"}, "fr"}, // the test language is never stored
        {"klingon", {}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageChoice::resolve(QString::fromLatin1(c.stored), c.system),
                  QString::fromLatin1(c.chosen))
            << c.stored << " " << c.system.join(',').toStdString();
}

TEST(LanguageChoice, EveryLanguageHasItsTranslationInTheProgram) {
    for (const LanguageChoice::Language& language : LanguageChoice::languages()) {
        // Made anew on each pass, so one language's scope has ended before the next begins.
        const LanguageScope scope(QString::fromLatin1(language.code));
        EXPECT_TRUE(scope.loaded()) << language.code;
        // The default locale must follow the texts, or numbers would be written in another
        // language's way. Its name has the form de_DE, so the first two letters are the language.
        EXPECT_EQ(QLocale().name().left(2), QString::fromLatin1(language.code));
    }
}

// Goes through the file twice: a first Settings writes ru, then both the static reader and a
// second Settings must find it. The static reader needs no loaded object, which lets the language
// be known before the rest of the settings.
TEST(SettingsLanguage, KeptBesideTheOtherValuesAndReadBeforeStart) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Zelvo.conf"));
    {
        Settings settings({}, file);
        settings.load();
        // With no file yet, load leaves the language empty, which stands for the system's choice.
        EXPECT_EQ(settings.language(), QString());
        settings.setLanguage(QStringLiteral("ru"));
        ASSERT_TRUE(settings.save());
    }
    EXPECT_EQ(Settings::storedLanguage(file), QStringLiteral("ru"));
    Settings again({}, file);
    again.load();
    EXPECT_EQ(again.language(), QStringLiteral("ru"));
    // Back to the system's: stored as empty, not left as it was.
    again.setLanguage(QString());
    ASSERT_TRUE(again.save());
    EXPECT_EQ(Settings::storedLanguage(file), QString());
    // A missing file reads the same as an empty choice, so a first start needs no case of its own.
    EXPECT_EQ(Settings::storedLanguage(folder.filePath(QStringLiteral("none.conf"))), QString());
}

TEST(SettingsLanguage, ADamagedValueMeansTheSystemsLanguage) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Zelvo.conf"));
    {
        // The block matters: QSettings writes its pending values at the latest when it is
        // destroyed, and the file is read right after.
        QSettings raw(file, QSettings::IniFormat);
        // Two values under one key stand for the damage: the ini format keeps them as a list, not
        // as one string. Neither de nor fr may be picked from it.
        raw.setValue(QStringLiteral("Language"),
                     QStringList{QStringLiteral("de"), QStringLiteral("fr")});
    }
    EXPECT_EQ(LanguageChoice::resolve(Settings::storedLanguage(file), {QStringLiteral("es")}),
              QStringLiteral("es"));
}

// The plural messages of a .ts file: source and its forms.
struct PluralMessage {
    QString context;
    QString source;
    QStringList forms;
};

// Walks the .ts file once, keeping the last context name and whether the current message is a
// plural one. Messages without numerus="yes" are passed over. A file that does not open gives an
// empty result, which the caller has to check.
std::vector<PluralMessage> pluralMessages(const QString& path) {
    QFile file(path);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
    // void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<PluralMessage> found;
    QString context;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (plural && xml.name() == QLatin1String("source"))
            found.push_back({context, xml.readElementText(), {}});
        else if (plural && xml.name() == QLatin1String("numerusform"))
            found.back().forms << xml.readElementText();
    }
    return found;
}

// Russian has three forms: 1 and 21 take the first, 2 the second, 5 the third.
TEST(RussianPlurals, ThreeFormsChosenBy1_2_5_21) {
    const auto messages =
        pluralMessages(QStringLiteral(ZELVO_SOURCE_DIR "/../../translations/zelvo_ru.ts"));
    ASSERT_FALSE(messages.empty());
    // Has to outlive the loop: both translate and QLocale() below depend on the language being
    // Russian.
    const LanguageScope russian(QStringLiteral("ru"));
    for (const PluralMessage& message : messages) {
        ASSERT_EQ(message.forms.size(), 3) << message.source.toStdString();
        if (message.forms.contains(QString()))
            continue; // not translated yet
        // Pairs of a number and the index of its form. 21 goes with 1 because it ends in 1 without
        // being 11.
        const std::pair<int, int> expected[] = {{1, 0}, {2, 1}, {5, 2}, {21, 0}};
        for (const auto& [n, form] : expected) {
            // Context and source together are the key of a translation, and n picks the form and
            // is put in place of %n or %Ln.
            const QString shown =
                QCoreApplication::translate(message.context.toUtf8().constData(),
                                            message.source.toUtf8().constData(), nullptr, n);
            // The form from the file still holds its placeholders, so they are filled in by hand.
            // For n = 5 the third form is taken and its %n becomes 5.
            QString wanted = message.forms[form];
            wanted.replace(QLatin1String("%Ln"), QLocale().toString(n));
            wanted.replace(QLatin1String("%n"), QString::number(n));
            EXPECT_EQ(shown, wanted) << message.source.toStdString() << " n=" << n;
        }
    }
}

// Text is UTF-8 all the way to the pixels: Cyrillic on our canvas looks as Qt draws it.
TEST(CanvasText, CyrillicDrawsAsQtDrawsIt) {
    const QString text = QStringLiteral("Привет, игрок");
    Canvas canvas(200, 30);
    canvas.setTextColour(kWhite);
    // Keeps the text from painting a box behind itself, so the canvas's own ground is what gets
    // compared.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.drawText(text.toStdString(), {0, 0, 200, 30}, TextAlign::Left);

    QImage expected(200, 30, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground must be filled before drawing.
    expected.fill(Qt::black);
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&expected);
        painter.setFont(canvas.font());
        painter.setPen(Qt::white);
        // Drawing at a point puts the baseline there, so the ascent brings the top of the line to
        // y = 0, where the canvas's rectangle begins.
        painter.drawText(QPoint(0, QFontMetrics(canvas.font()).ascent()), text);
    }
    // Exact equality without a tolerance: font, colour and position must all agree to the pixel.
    EXPECT_EQ(canvas.image(), expected);
}

} // namespace
