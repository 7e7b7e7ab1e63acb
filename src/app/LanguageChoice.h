#pragma once
// The languages the game speaks and which one it speaks: the player's choice
// when it names one of them, else the first of the system's languages that
// does, else English. Chosen once, before anything is shown.
#include <QString>
#include <QStringList>
#include <span>

class LanguageChoice {
  public:
    struct Language {
        const char* code;    // as stored in the settings and in the .qm names
        const char* ownName; // the language's name in itself, in every language
    };
    // English first: it is the source of every text.
    static std::span<const Language> languages();
    static bool speaks(const QString& code);

    // stored: the settings' value (empty or unknown: the system's).
    // system: the system's languages, most wanted first ("de-DE", "fr", ...).
    static QString resolve(const QString& stored, const QStringList& system);
    // resolve() with the system's own languages; ZELVO_LANGUAGE, when set,
    // stands in for the stored choice and may name the test language "pseudo".
    static QString atStart(const QString& stored);

    static constexpr const char* kPseudo = "pseudo";
};
