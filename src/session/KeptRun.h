#pragma once
// Between the kept game on disk and a run of levels: what to keep of the
// level in play, and the start that goes on with a kept record. A record is
// taken whole or not at all: its level must be a level of the table as it
// is, its layout a position of that board that the kept scramble and moves
// lead to, and not solved; a kept game code must name that board and the
// scramble kept with the position.
#include "play/LevelRun.h"
#include "store/KeptGameRecord.h"

#include <optional>
#include <string>

class Settings;

struct GameStart;
struct GameCode;

class KeptRun {
  public:
    // What to keep while this level is played; none when nothing is left to
    // go on with (no game, or the last level solved).
    // code: the level's game code, empty when it has none.
    static std::optional<KeptGameRecord> recordOf(const LevelRun& run, const Level* level,
                                                  const std::string& code = {});
    // The start that goes on with the record; none for a record that is no
    // game of ours.
    static std::optional<RunStart> startOf(const KeptGameRecord& record);
    // A kept record with the start that goes on with it.
    struct Continued {
        KeptGameRecord record;
        RunStart start;
    };
    // The kept record a start goes on with; none for another start, or a
    // record that is no game of ours.
    static std::optional<Continued> continuedOf(const GameStart& start);
    // How a game the menus chose begins: a kept game that checks goes on
    // where it stood, with its record; any other start is the settings'.
    struct Beginning {
        RunStart start;
        std::optional<KeptGameRecord> continued;
    };
    static Beginning beginningOf(const GameStart& start, const Settings& settings);
    // The game code the record keeps; none for a record without one.
    static std::optional<GameCode> codeOf(const KeptGameRecord& record);
    // The level a record keeps, and a record of a level: the one place where
    // the record's stored fields meet the level's description. The scramble
    // comes from the record's game code, when it has one.
    static LevelSpec planOf(const KeptGameRecord& record);
    static void describe(KeptGameRecord& record, const LevelSpec& plan);
};
