#include "app/Translations.h"

#include "app/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Translations::Translations(const QString& language) : language_(language) {
    const bool pseudo = language == QLatin1String(LanguageChoice::kPseudo);
    // The system's own country where it speaks the language (en_GB, de_AT keep
    // their dates); the test language keeps English numbers and pictures.
    const QLocale system = QLocale::system();
    if (pseudo)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    else
        QLocale::setDefault(system.language() == QLocale(language).language() ? system
                                                                              : QLocale(language));
    loaded_ = game_.load(QStringLiteral(":/i18n/zelvo_") + language + QStringLiteral(".qm"));
    if (loaded_)
        QCoreApplication::installTranslator(&game_);
    // Qt's dialogs and buttons; missing when qt6-translations-l10n is not installed.
    if (!pseudo && qt_.load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}
