#pragma once
// Counts the heap allocations of the benchmark program: every malloc, calloc
// and realloc of the process (operator new and Qt's containers included).
namespace AllocationCounter {
long long count();
}
