// The memory of the store's nodes (objects, their lists and property records): small blocks of a
// few sizes, kept and reused by the process instead of one heap allocation each.
#pragma once

#include <cstddef>

namespace objectstore::detail {

// Memory for one node of that size; sizes above the largest pooled one come from the heap.
void* AllocateNode(std::size_t size);
// Gives the memory back for reuse; size as given to AllocateNode.
void FreeNode(void* node, std::size_t size) noexcept;

// What the pool holds: the blocks taken from the system so far (never given back while the program
// runs) and their bytes. Both 0 in a sanitizer build, where every node is a heap allocation of its
// own so that the sanitizer sees every use after free.
struct TNodePoolUsage
{
    std::size_t blocks = 0;
    std::size_t bytes = 0;
};
TNodePoolUsage NodePoolUsage();

// A base that gives a class (and every class derived from it) the pool's new and delete. The
// classes that use it have virtual destructors or are never deleted through a base, so the size
// delete is given is that of the node's own class.
class TPooledNode
{
public:
    static void* operator new(std::size_t size) { return AllocateNode(size); }
    static void operator delete(void* node, std::size_t size) noexcept { FreeNode(node, size); }
};

// The pool as the allocator of a container (the slot arrays of the store's lists).
template <class T> struct TNodeAllocator
{
    using value_type = T;
    TNodeAllocator() = default;
    template <class U> TNodeAllocator(const TNodeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateNode(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeNode(p, n * sizeof(T)); }
    friend bool operator==(TNodeAllocator, TNodeAllocator) { return true; }
};

} // namespace objectstore::detail
