/*
 * Picks the language code to start with. atStart() gathers the wish from the environment or the
 * settings, and resolve() checks it against the fixed table before trying the system's list.
 */
#include "app/LanguageChoice.h"

#include <QLocale>
#include <array>

namespace {
constexpr std::array<LanguageChoice::Language, 5> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
}};

// "de-DE", "de_AT" and "de" all speak German.
QString languageOf(const QString& name) {
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}
} // namespace

std::span<const LanguageChoice::Language> LanguageChoice::languages() {
    return kLanguages;
}

bool LanguageChoice::speaks(const QString& code) {
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.code))
            return true;
    return false;
}

QString LanguageChoice::resolve(const QString& stored, const QStringList& system) {
    // The stored code must match the table exactly: a stored "de-DE" is passed over, while the
    // same name from the system is first cut to "de".
    if (speaks(stored))
        return stored;
    for (const QString& name : system) {
        const QString language = languageOf(name);
        if (speaks(language))
            return language;
    }
    return QStringLiteral("en");
}

QString LanguageChoice::atStart(const QString& stored) {
    const QString asked = qEnvironmentVariable("ZELVO_LANGUAGE");
    // Checked before resolve(), which would turn the test language away because the table does not
    // hold it.
    if (asked == QLatin1String(kPseudo))
        return asked;
    return resolve(asked.isEmpty() ? stored : asked, QLocale::system().uiLanguages());
}
