/*
 * Puts the session's questions and a level's set-up faults before the player as message boxes, and
 * gives back yes or no for a question. The wording is held as plain literals marked for
 * translation and goes through words() only when a box is shown, so it follows the language in use
 * at that moment. Questions and the missing-picture notice belong to the game window; set-up
 * errors do not.
 */
#include "game/GameMessages.h"

#include "platform/Prompter.h"

#include <QCoreApplication>
#include <array>

namespace {

// The game's own wording, spaces and slips included (translated where asked).
struct QuestionBox {
    GameSession::Question question;
    const char* text;
    const char* caption;
};

// Rows are found by their enum value and not by position, so their order is free except for the
// first, which boxFor() falls back on. The count is part of the type: a new row needs a larger
// number.
constexpr std::array<QuestionBox, 7> kQuestionBoxes{{
    {GameSession::Question::ConfirmHint,
     QT_TRANSLATE_NOOP("GameMessages", "Show a hint? The level will set no record."),
     QT_TRANSLATE_NOOP("GameMessages", "Show hint?")},
    {GameSession::Question::ConfirmSolution,
     QT_TRANSLATE_NOOP("GameMessages",
                       "Show the solution from here? The level will set no record."),
     QT_TRANSLATE_NOOP("GameMessages", "Show solution?")},
    {GameSession::Question::ConfirmRestart,
     QT_TRANSLATE_NOOP("GameMessages", "Restart this level from its scrambled start?"),
     QT_TRANSLATE_NOOP("GameMessages", "Restart level?")},
    {GameSession::Question::ConfirmLeave,
     QT_TRANSLATE_NOOP("GameMessages", "Are you sure you want to quit zelvo?"),
     QT_TRANSLATE_NOOP("GameMessages", "Quit zelvo?")},
    {GameSession::Question::OfferSave,
     QT_TRANSLATE_NOOP("GameMessages", "Save your progress before exiting?"),
     QT_TRANSLATE_NOOP("GameMessages", "Save game?")},
    {GameSession::Question::LeaveUnsaved,
     //: Two spaces between sentences and "Can not" are the game's own.
     QT_TRANSLATE_NOOP(
         "GameMessages",
         "zelvo could not write your saved game.  Do you still wish to exit your game?"),
     QT_TRANSLATE_NOOP("GameMessages", "Can not save.  Exit anyway?")},
    {GameSession::Question::LeaveOutOfMemory,
     QT_TRANSLATE_NOOP(
         "GameMessages",
         "There is not enough memory to save your game.  You may try to save your game again after "
         "you close any other applications you may have open.  Do you still wish to exit your "
         "game?"),
     QT_TRANSLATE_NOOP("GameMessages", "Can not save.  Exit anyway?")},
}};

QString words(const char* text) {
    // The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and Qt gives back the source text.
    return QCoreApplication::translate("GameMessages", text);
}

const QuestionBox& boxFor(GameSession::Question question) {
    for (const QuestionBox& box : kQuestionBoxes)
        if (box.question == question)
            return box;
    // A reference has to come back, so a question without a row would be shown with the hint's
    // wording.
    return kQuestionBoxes[0];
}

} // namespace

bool GameMessages::ask(GameSession::Question question) const {
    const QuestionBox& box = boxFor(question);
    const unsigned type = MessageBox::YesNo | MessageBox::IconQuestion;
    // A result other than IdYes counts as no.
    return prompter_.centredMessageBox(window_, words(box.text), words(box.caption), type) ==
           MessageBox::IdYes;
}

// The shape matters only for NoSuchBoard: 2 is worded as hexagon, 1 as square and the rest as
// triangle, which includes the 0 that LevelOpener passes when the run has no current entry.
void GameMessages::tellStartFault(GameSession::Start fault, int shape) const {
    switch (fault) {
    case GameSession::Start::InvalidShape:
        showSetupError(QT_TRANSLATE_NOOP("GameMessages", "Failed to create puzzle: Invalid Shape."),
                       QT_TRANSLATE_NOOP("GameMessages", "Error"));
        break;
    case GameSession::Start::InvalidSize:
        showSetupError(QT_TRANSLATE_NOOP("GameMessages", "Failed to create puzzle: Invalid Size."),
                       QT_TRANSLATE_NOOP("GameMessages", "Error"));
        break;
    case GameSession::Start::NoSuchBoard:
        if (shape == 2)
            //: The caption names the game screen, as the game has always put it.
            showSetupError(
                QT_TRANSLATE_NOOP("GameMessages", "Cannot create hexagon puzzle: Invalid size."),
                QT_TRANSLATE_NOOP("GameMessages", "PuzzleView"));
        else if (shape == 1)
            showSetupError(
                QT_TRANSLATE_NOOP("GameMessages", "Cannot create square puzzle: Invalid Size."),
                QT_TRANSLATE_NOOP("GameMessages", "Error"));
        else
            showSetupError(
                QT_TRANSLATE_NOOP("GameMessages", "Cannot create triangle puzzle: Invalid Size."),
                QT_TRANSLATE_NOOP("GameMessages", "Puzzle View"));
        break;
    // Other values show no box; LevelOpener has dealt with NoRun, RunOver and Started before it
    // calls this.
    default:
        break;
    }
}

void GameMessages::tellPictureGone() const {
    prompter_.messageBox(
        window_,
        tr("The picture this game was played on is no longer among your pictures (it was removed "
           "or its file is gone). The level starts afresh with colored tiles."),
        tr("Picture not found"), MessageBox::Ok | MessageBox::IconWarning);
}

// Set-up errors have no owner window.
void GameMessages::showSetupError(const char* text, const char* caption) const {
    prompter_.messageBox(nullptr, words(text), words(caption),
                         MessageBox::Ok | MessageBox::IconError);
}
