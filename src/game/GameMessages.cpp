#include "game/GameMessages.h"

#include "platform/Prompter.h"

#include <array>

namespace {

struct QuestionBox {
    GameSession::Question question;
    const char* text;
    const char* caption;
};

constexpr std::array<QuestionBox, 7> kQuestionBoxes{{
    {GameSession::Question::ConfirmHint, "Show a hint? The level will set no record.",
     "Show hint?"},
    {GameSession::Question::ConfirmSolution,
     "Show the solution from here? The level will set no record.", "Show solution?"},
    {GameSession::Question::ConfirmRestart, "Restart this level from its scrambled start?",
     "Restart level?"},
    {GameSession::Question::ConfirmLeave, "Are you sure you want to quit zelvo?", "Quit zelvo?"},
    {GameSession::Question::OfferSave, "Save your progress before exiting?", "Save game?"},
    {GameSession::Question::LeaveUnsaved,
     "zelvo could not write your saved game.  Do you still wish to exit your game?",
     "Can not save.  Exit anyway?"},
    {GameSession::Question::LeaveOutOfMemory,
     "There is not enough memory to save your game.  You may try to save your game again after "
     "you close any other applications you may have open.  Do you still wish to exit your game?",
     "Can not save.  Exit anyway?"},
}};

const QuestionBox& boxFor(GameSession::Question question) {
    for (const QuestionBox& box : kQuestionBoxes)
        if (box.question == question)
            return box;
    return kQuestionBoxes[0];
}

} // namespace

bool GameMessages::ask(GameSession::Question question) const {
    const QuestionBox& box = boxFor(question);
    const unsigned type = MessageBox::YesNo | MessageBox::IconQuestion;
    return prompter_.centredMessageBox(window_, box.text, box.caption, type) == MessageBox::IdYes;
}

void GameMessages::tellStartFault(GameSession::Start fault, int shape) const {
    switch (fault) {
    case GameSession::Start::InvalidShape:
        showSetupError("Failed to create puzzle: Invalid Shape.", "Error");
        break;
    case GameSession::Start::InvalidSize:
        showSetupError("Failed to create puzzle: Invalid Size.", "Error");
        break;
    case GameSession::Start::NoSuchBoard:
        if (shape == 2)
            showSetupError("Cannot create hexagon puzzle: Invalid size.", "PuzzleView");
        else if (shape == 1)
            showSetupError("Cannot create square puzzle: Invalid Size.", "Error");
        else
            showSetupError("Cannot create triangle puzzle: Invalid Size.", "Puzzle View");
        break;
    default:
        break;
    }
}

void GameMessages::tellPictureGone() const {
    prompter_.messageBox(
        window_,
        "The picture this game was played on is no longer among your pictures (it was removed "
        "or its file is gone). The level starts afresh with colored tiles.",
        "Picture not found", MessageBox::Ok | MessageBox::IconWarning);
}

// Set-up errors have no owner window.
void GameMessages::showSetupError(const char* text, const char* caption) const {
    prompter_.messageBox(nullptr, text, caption, MessageBox::Ok | MessageBox::IconError);
}
