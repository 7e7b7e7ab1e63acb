#pragma once
// Real message boxes and modal dialogs. Without a display that a person can
// answer (no application, or the offscreen platform) nothing is shown: a box
// gives its default button and a dialog is rejected, so nothing waits forever.
#include "platform/Prompter.h"

class QMessageBox;

class QtPrompter : public Prompter {
  public:
    int messageBox(QWidget* owner, const QString& text, const QString& caption,
                   unsigned type) override;
    int centredMessageBox(QWidget* owner, const QString& text, const QString& caption,
                          unsigned type) override;
    int execDialog(QDialog& dialog) override;

    static bool canShowWindows();
    // IdOk for an OK box, IdYes for a Yes/No box: what Enter would answer.
    static int defaultAnswer(unsigned type);

  private:
    static int run(QMessageBox& box, const QString& text, const QString& caption, unsigned type);
    static int unansweredBox(const QString& text, const QString& caption, unsigned type);
};
