#pragma once
// A language for one test: its translation and its locale, and English again
// afterwards (as the test program starts).
#include "app/Translations.h"

#include <QLocale>
#include <QString>
#include <memory>

class LanguageScope {
  public:
    explicit LanguageScope(const QString& language)
        : translations_(std::make_unique<Translations>(language)) {}
    ~LanguageScope() {
        translations_.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    bool loaded() const { return translations_->loaded(); }

    // Pseudo-language text: every line bracketed ("[" ... "]") and so translated.
    static bool isPseudo(const QString& text) {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!line.isEmpty() &&
                !(line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))))
                return false;
        return true;
    }

  private:
    std::unique_ptr<Translations> translations_;
};
