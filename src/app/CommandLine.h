#pragma once
// What the command line asks for. Read before Qt starts, so that --help and
// --version answer with no display at all.
#include "play/GameCode.h"

#include <optional>
#include <string>
#include <string_view>

class CommandLine {
  public:
    enum class Action { Play, Help, Version, Error };

    CommandLine(int argc, const char* const* argv);

    Action action() const { return action_; }
    // The text for standard output (help, version) or the one-line error.
    const std::string& text() const { return text_; }
    // The picture file to play, as given; empty when none.
    const std::string& pictureFile() const { return picture_; }
    // 0 for help and version, 2 for a bad command line, as Linux programs do.
    int exitCode() const { return action_ == Action::Error ? 2 : 0; }

    // The game that --game CODE asks for.
    const std::optional<GameCode>& gameCode() const { return gameCode_; }

    static std::string usage();
    static std::string version();

  private:
    static bool isPicture(std::string_view argument);
    Action action_ = Action::Play;
    std::string text_;
    std::string picture_;
    std::optional<GameCode> gameCode_;
    // Reads --game's code (the next argument, or after '='); false on a bad one.
    bool readGameCode(std::string_view argument, const char* next, int& i);
};
