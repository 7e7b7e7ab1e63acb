#pragma once
// Every message box and modal dialog goes through a Prompter, so that a test
// can answer them. QtPrompter shows real ones.
#include "core/Notifier.h"

#include <QString>

class QDialog;
class QWidget;

class Prompter : public Notifier {
  public:
    // A box placed where the system puts it (owner may be null).
    virtual int messageBox(QWidget* owner, const QString& text, const QString& caption,
                           unsigned type) = 0;
    // A box centred over the active window, clamped to the screen.
    virtual int centredMessageBox(QWidget* owner, const QString& text, const QString& caption,
                                  unsigned type) = 0;
    // Runs a dialog modally; timers keep firing meanwhile. Returns its result code.
    virtual int execDialog(QDialog& dialog) = 0;

    // A failure told from below the screen: a box with no owner.
    void notify(const QString& text, const QString& caption, unsigned type) final {
        messageBox(nullptr, text, caption, type);
    }
};
