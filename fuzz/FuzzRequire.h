#pragma once
// A fuzzer's own check: a broken promise aborts, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

inline void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}
