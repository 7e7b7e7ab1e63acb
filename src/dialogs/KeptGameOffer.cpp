/*
 * Reads the kept game and, if a start can be made from it, asks the player whether to go on. Yes
 * passes the record to the starter and then switches to the game screen; another answer clears the
 * store.
 */
#include "dialogs/KeptGameOffer.h"

#include "app/GameApp.h"
#include "app/ScreenController.h"
#include "platform/Prompter.h"
#include "session/KeptRun.h"
#include "store/KeptGameStore.h"

#include <QCoreApplication>

bool KeptGameOffer::waiting(GameApp& app) {
    const std::optional<KeptGameRecord> record = app.keptGameStore().read();
    // The same test as in ask(), so a record that cannot be started does not count as waiting.
    return record && KeptRun::startOf(*record);
}

bool KeptGameOffer::ask(ScreenController& controller, GameApp& app, const GameStarter& starter) {
    const KeptGameStore store = app.keptGameStore();
    const std::optional<KeptGameRecord> record = store.read();
    if (!record || !KeptRun::startOf(*record))
        return false;
    const int answer = app.prompter().centredMessageBox(
        app.window(),
        QCoreApplication::translate("KeptGameOffer",
                                    "Your last game was interrupted. Continue it?"),
        QCoreApplication::translate("KeptGameOffer", "Continue game?"),
        MessageBox::YesNo | MessageBox::IconQuestion);
    // A box closed by the program's own ending is no answer.
    if (app.isEndingWithoutPlayer())
        return false;
    // Reached only after the check for the program's ending, as clearing here would otherwise lose
    // a game the player never refused.
    if (answer != MessageBox::IdYes) {
        store.clear();
        return false;
    }
    starter(GameStart::keptGame(*record));
    controller.switchTo(ScreenId::Game);
    return true;
}
