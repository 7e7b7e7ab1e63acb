#pragma once
// The session as the screen shows it, at one moment: what the status, the
// toolbar and the screen readers read.
#include "play/LevelTable.h"

struct SessionView {
    bool inProgress = false; // a run of levels is being played
    bool hasLevel = false;
    bool settingUp = false; // made, being faded in and scrambled
    bool waitingForStart = false;
    bool paused = false;
    bool solved = false;
    bool inPlay = false; // started, not paused, not solved: the toolbar and the clock work
    bool canUndo = false;
    bool canRedo = false;
    bool canHint = false;
    bool canRestart = false;
    bool helped = false;
    bool hintLit = false;
    bool solving = false; // the solution is being played
    int moves = 0;
    int percent = 0; // 0 until the level is set up
    int seconds = 0;
    int scrambleLeft = 0;
    int levelNumber = 0;               // the table's next level, counted from 1
    const LevelEntry* entry = nullptr; // the level in play; null before the first
};
