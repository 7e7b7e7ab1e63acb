/*
 * Shows one translated warning box through the prompter it is given. OK is the one button, so
 * nothing comes back to the caller and play simply continues.
 */
#include "app/SaveWarning.h"

#include "platform/Prompter.h"

#include <QCoreApplication>

void SaveWarning::show(Prompter& prompter) {
    prompter.messageBox(nullptr,
                        QCoreApplication::translate(
                            "SaveWarning", "You may play the game, but zelvo is unable to save "
                                           "your configuration information or game progress."),
                        QCoreApplication::translate("SaveWarning", "Unable to save"),
                        MessageBox::Ok | MessageBox::IconWarning);
}
