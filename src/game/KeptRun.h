#pragma once
// Between the kept game on disk and a run of levels: what to keep of the
// level in play, and the start that goes on with a kept record. A record is
// taken whole or not at all: its level must be a level of the table as it
// is, its layout a position of that board that the kept scramble and moves
// lead to, and not solved.
#include "play/LevelRun.h"
#include "store/KeptGameRecord.h"

#include <optional>

class GameSetup;

class KeptRun {
  public:
    // What to keep while this level is played; none when nothing is left to
    // go on with (no game, or the last level solved).
    static std::optional<KeptGameRecord> recordOf(const LevelRun& run, const Level* level);
    // The start that goes on with the record; none for a record that is no
    // game of ours.
    static std::optional<RunStart> startOf(const KeptGameRecord& record);
    // The start the menus handed over with a kept record, which is used up.
    static std::optional<RunStart> takeStart(GameSetup& setup);
};
