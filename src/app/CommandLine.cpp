#include "app/CommandLine.h"

#include "app/GameCodeWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <string_view>

#ifndef ZELVO_VERSION
#define ZELVO_VERSION "1.0"
#endif

namespace {
// The line's words in the player's language; before the translation is
// loaded (and with no application at all) in English.
std::string words(const char* text, std::string_view argument = {}) {
    QString line = QCoreApplication::translate("CommandLine", text);
    if (line.contains(QLatin1String("%1")))
        line = line.arg(QFile::decodeName(QByteArray(argument.data(), qsizetype(argument.size()))));
    return line.toStdString();
}
} // namespace

CommandLine::CommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        if (argument == "--help" || argument == "-h") {
            action_ = Action::Help;
            text_ = usage();
        } else if (argument == "--game" || argument.starts_with("--game=")) {
            if (!readGameCode(argument, i + 1 < argc ? argv[i + 1] : nullptr, i))
                return;
        } else if (argument == "--version") {
            action_ = Action::Version;
            text_ = version();
        } else if (isPicture(argument)) {
            if (!picture_.empty()) {
                action_ = Action::Error;
                text_ =
                    words(QT_TRANSLATE_NOOP("CommandLine", "zelvo: one picture at a time ('%1')\n"),
                          argument);
                return;
            }
            picture_ = argument; // a picture of the player's own, chosen in PLAY LEVEL
        } else {
            action_ = Action::Error;
            text_ = words(QT_TRANSLATE_NOOP("CommandLine",
                                            "zelvo: unknown option '%1' (try 'zelvo --help')\n"),
                          argument);
            return; // the first bad argument is the one reported
        }
    }
    if (gameCode_ && !picture_.empty()) {
        action_ = Action::Error;
        text_ = words(QT_TRANSLATE_NOOP(
            "CommandLine", "zelvo: a game code and a picture cannot be played at once\n"));
    }
}

// A picture file is named by anything that is no option.
bool CommandLine::isPicture(std::string_view argument) {
    return !argument.empty() && argument.front() != '-';
}

std::string CommandLine::usage() {
    //: The options and their spelling stay as they are; only their descriptions change.
    return words(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Usage: zelvo [OPTION] [PICTURE]\n"
        "A tile-puzzle game: drag along a line of tiles to reverse it.\n"
        "\n"
        "  -h, --help       show this help and exit\n"
        "      --version    show the version and exit\n"
        "      --game CODE  play the game of a code, as a finished game shows it\n"
        "  PICTURE          a picture file (JPEG, PNG, GIF, TIFF, BMP, WebP) to play:\n"
        "                   PLAY LEVEL opens with it chosen\n"
        "\n"
        "In the game, Ctrl++ and Ctrl+- make the window larger and smaller.\n"
        "Settings and the saved game live in ~/.config/Vantrope/Zelvo.conf.\n"));
}

// The same in every language.
std::string CommandLine::version() {
    return "zelvo " ZELVO_VERSION "\n";
}

bool CommandLine::readGameCode(std::string_view argument, const char* next, int& i) {
    std::string code;
    if (argument == "--game") {
        if (!next) {
            action_ = Action::Error;
            text_ = words(QT_TRANSLATE_NOOP(
                "CommandLine", "zelvo: --game needs a game code (try 'zelvo --help')\n"));
            return false;
        }
        code = next;
        ++i;
    } else {
        code = std::string(argument.substr(7));
    }
    const GameCode::Reading reading = GameCode::read(code);
    if (!reading.code) {
        // The reason only: the code itself may hold anything, a line break too.
        action_ = Action::Error;
        text_ = words(QT_TRANSLATE_NOOP("CommandLine", "zelvo: bad game code: %1\n"),
                      GameCodeWords::refusal(reading));
        return false;
    }
    gameCode_ = reading.code;
    return true;
}
