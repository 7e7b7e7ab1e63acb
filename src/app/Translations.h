#pragma once
// The game's translation and Qt's own, installed into the application for the
// language chosen at start; the default locale follows it, so numbers, dates
// and the pictures packed per language do too. Needs the application object.
#include <QString>
#include <QTranslator>

class Translations {
  public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    const QString& language() const { return language_; }
    // False when the game's own translation could not be loaded.
    bool loaded() const { return loaded_; }

  private:
    QString language_;
    QTranslator game_;
    QTranslator qt_;
    bool loaded_ = false;
};
