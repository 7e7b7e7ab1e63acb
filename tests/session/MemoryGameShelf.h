#pragma once
// The options' scramble counts and the saved game, in memory; a save can be
// made to fail or to run out of memory.
#include "session/GameShelf.h"

#include <new>
#include <vector>

class MemoryGameShelf : public GameShelf {
  public:
    enum class SaveGoes { Written, NotWritten, OutOfMemory };

    ScrambleCounts scrambleCounts() const override { return counts; }
    bool save(const SavedPosition& position) override {
        if (saveGoes == SaveGoes::OutOfMemory)
            throw std::bad_alloc();
        if (saveGoes == SaveGoes::NotWritten)
            return false;
        saved.push_back(position);
        return true;
    }

    // The options' counts on a fresh start.
    ScrambleCounts counts{30, 40, 60, 80};
    SaveGoes saveGoes = SaveGoes::Written;
    std::vector<SavedPosition> saved;
};
