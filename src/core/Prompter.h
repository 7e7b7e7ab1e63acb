#pragma once
// Every message box and modal dialog goes through a Prompter, so that a test
// can answer them. QtPrompter shows real ones.
#include <QString>

class QDialog;
class QWidget;

namespace MessageBox {
// Box types, combined with |.
constexpr unsigned Ok = 0x00;
constexpr unsigned YesNo = 0x04;
constexpr unsigned IconError = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconWarning = 0x30;
// Answers.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdYes = 6;
constexpr int IdNo = 7;
} // namespace MessageBox

class Prompter {
public:
    virtual ~Prompter() = default;
    // A box placed where the system puts it (owner may be null).
    virtual int messageBox(QWidget* owner, const QString& text, const QString& caption,
                           unsigned type) = 0;
    // A box centred over the active window, clamped to the screen.
    virtual int centredMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                  unsigned type) = 0;
    // Runs a dialog modally; timers keep firing meanwhile. Returns its result code.
    virtual int execDialog(QDialog& dialog) = 0;
};
