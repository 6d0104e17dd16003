#pragma once
// Counts the heap allocations made through operator new on the thread that
// counts, between start() and stop(). This executable replaces the global
// allocation functions to do so.

#include <cstddef>

namespace budgettest {

class AllocationCounter {
public:
    void start();
    // Allocations since start().
    size_t stop();
};

} // namespace budgettest
