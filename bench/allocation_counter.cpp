// Counting replacements of the C allocation functions for the whole process (glibc): the Qt
// containers allocate with malloc, operator new goes through it too.
#include "bench/allocation_counter.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<long> gAllocations{0};

} // namespace

namespace bench {

long AllocationCount()
{
    return gAllocations.load(std::memory_order_relaxed);
}

} // namespace bench

// AddressSanitizer brings allocation functions of its own, so a sanitizer build counts nothing.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

void free(void* p)
{
    __libc_free(p);
}
}
#endif
