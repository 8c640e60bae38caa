// Counts the heap allocations of the whole benchmark program, so that a benchmark can report how
// many allocations one run of the code under test makes.
#pragma once

namespace bench {

// The number of allocations (malloc, calloc, realloc, and so operator new) since the program started.
// Always 0 in a sanitizer build, which brings allocation functions of its own.
long AllocationCount();

} // namespace bench
