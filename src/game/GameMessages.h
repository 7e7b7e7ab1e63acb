#pragma once
// The game screen's message boxes: the session's questions and the faults of
// a level's set-up, worded for the player.
#include "session/GameSession.h"

#include <QCoreApplication>

class Prompter;
class QWidget;

class GameMessages {
    Q_DECLARE_TR_FUNCTIONS(GameMessages)
  public:
    GameMessages(Prompter& prompter, QWidget* window) : prompter_(prompter), window_(window) {}

    // True when the player answers yes.
    bool ask(GameSession::Question question) const;
    // Why the upcoming level could not start; shape: the level's shape.
    void tellStartFault(GameSession::Start fault, int shape) const;
    // The run's own picture is gone; the level starts on colours.
    void tellPictureGone() const;

  private:
    void showSetupError(const char* text, const char* caption) const;

    Prompter& prompter_;
    QWidget* window_;
};
