/*
 * Turns the reason a typed code was refused into one translated sentence. refusal() hands the
 * reading to sentence(), which picks the text by reason and leaves a wrong length to
 * lengthRefusal(). The texts go through words(), so they share one translation context, and
 * nothing is kept between calls.
 */
#include "app/GameCodeWords.h"

#include <QCoreApplication>
#include <QString>

namespace {
// The context here must match the one in the QT_TRANSLATE_NOOP marks. The marks let the
// translation tools find the literals, and a lookup under another context would give back the
// English text.
QString words(const char* text) {
    return QCoreApplication::translate("GameCodeWords", text);
}

QString lengthRefusal(const GameCode::Reading& reading) {
    const QString kept = QString::number(GameCode::kLength);
    if (reading.length > GameCode::kLength)
        return words(QT_TRANSLATE_NOOP("GameCodeWords",
                                       "A game code has %1 letters and digits; this one has more."))
            .arg(kept);
    return words(QT_TRANSLATE_NOOP("GameCodeWords",
                                   "A game code has %1 letters and digits; this one has %2."))
        .arg(kept, QString::number(reading.length));
}

QString sentence(const GameCode::Reading& reading) {
    using Refusal = GameCode::Reading::Refusal;
    switch (reading.refusal) {
    case Refusal::None:
        return {};
    case Refusal::Empty:
        return words(QT_TRANSLATE_NOOP("GameCodeWords", "No game code was given."));
    case Refusal::LetterU:
        return words(QT_TRANSLATE_NOOP("GameCodeWords", "A game code never has the letter U."));
    case Refusal::Character:
        // A reading may name no character; the sentence without a %1 is then used, so no empty
        // quotes are shown.
        if (reading.character.empty())
            return words(QT_TRANSLATE_NOOP(
                "GameCodeWords", "A game code has only the letters A to Z and the digits 0 to 9."));
        return words(QT_TRANSLATE_NOOP("GameCodeWords", "A game code has only the letters A to Z "
                                                        "and the digits 0 to 9, never '%1'."))
            .arg(QString::fromStdString(reading.character));
    case Refusal::Version:
        // Each arg() fills the lowest marker still open, so the order matters: the code's version
        // goes to %1, then the known one to %2.
        return words(
                   QT_TRANSLATE_NOOP(
                       "GameCodeWords",
                       "This game code is of version %1, which this zelvo does not know (it reads "
                       "version %2)."))
            .arg(reading.version)
            .arg(GameCode::kVersion);
    case Refusal::Length:
        return lengthRefusal(reading);
    case Refusal::Mistyped:
        return words(
            QT_TRANSLATE_NOOP("GameCodeWords", "This game code has a mistyped letter or digit."));
    }
    return {};
}
} // namespace

std::string GameCodeWords::refusal(const GameCode::Reading& reading) {
    return sentence(reading).toStdString();
}
