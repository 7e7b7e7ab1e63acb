/*
 * Boxes and dialogs draw their answers from separate queues, front first, and each call leaves its
 * trace in boxes or dialogsRun.
 */
#include "support/TestDoubles.h"

#include <QDialog>

int ScriptedPrompter::nextAnswer() {
    // front() on an empty deque is undefined, so the default has to come first.
    if (answers.empty())
        return MessageBox::IdOk;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedPrompter::messageBox(QWidget*, const QString& text, const QString& caption,
                                 unsigned type) {
    boxes.push_back({text, caption, type, false});
    return nextAnswer();
}

int ScriptedPrompter::centredMessageBox(QWidget*, const QString& text, const QString& caption,
                                        unsigned type) {
    boxes.push_back({text, caption, type, true});
    return nextAnswer();
}

int ScriptedPrompter::execDialog(QDialog& dialog) {
    ++dialogsRun;
    // Runs before the queue is looked at, so the callback can still push the answer to this very
    // call.
    if (onDialog)
        onDialog(dialog);
    if (dialogAnswers.empty())
        return QDialog::Rejected;
    const int answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

TempSettingsFile::TempSettingsFile() = default;

QString TempSettingsFile::path() const { return dir_.filePath("Vantrope/Zelvo.conf"); }
