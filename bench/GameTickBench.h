#pragma once
// The game window of the move benchmarks lives until release(), which must
// come before the Qt application ends.
namespace GameTickBench {
void release();
}
