#include "app/SaveWarning.h"

#include "platform/Prompter.h"

void SaveWarning::show(Prompter& prompter) {
    prompter.messageBox(nullptr,
                        "You may play the game, but zelvo is unable to save your "
                        "configuration information or game progress.",
                        "Unable to save", MessageBox::Ok | MessageBox::IconWarning);
}
