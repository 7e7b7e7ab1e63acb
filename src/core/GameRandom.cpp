/*
 * Makes the shared generator at the first call and hands out that same object afterwards.
 */
#include "core/GameRandom.h"

GameRandom& GameRandom::shared() {
    static GameRandom generator;
    return generator;
}
