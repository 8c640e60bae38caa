// The node pool: per-thread free lists of 16-byte size steps over 2 MB blocks the process keeps.
//
// Store nodes come and go in large numbers: reading a list of 100,000 objects with a few property
// records each makes some 900,000 of them, and freeing the list frees them all at once. One heap
// allocation each cost as much time as the reading itself, and glibc hands freed memory back to the
// system as soon as enough of it lies at the top of the heap (freeing any chunk above 64 KB, such as
// a large list's slot array, consolidates the heap and trims it), so that the next list read faulted
// every page of it in again. The pool carves nodes from blocks of 2 MB, keeps a free list per size
// and never returns a block: the memory a closed project's nodes held serves the next project.
// The blocks are aligned to 2 MB and the kernel is asked to back them with huge pages, so that a
// first read faults one page per block instead of 512 (where the kernel allows it).
//
// Each thread carves and frees without locks. A node freed on another thread than the one that
// made it simply joins the freeing thread's list; the free lists of a thread that ends go to a
// common store that the next thread short of nodes of that size takes over.
#include "core/objectstore/node_pool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VYX_NODE_POOL_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VYX_NODE_POOL_SANITIZED 1
#endif

namespace objectstore::detail {

#ifdef VYX_NODE_POOL_SANITIZED

void* AllocateNode(std::size_t size)
{
    return ::operator new(size);
}

void FreeNode(void* node, std::size_t) noexcept
{
    ::operator delete(node);
}

TNodePoolUsage NodePoolUsage()
{
    return {};
}

#else

namespace {

constexpr std::size_t cStep = 16;
constexpr std::size_t cLargestPooled = 512;
constexpr std::size_t cSizes = cLargestPooled / cStep;
// One huge page of the processor (x86-64, and the usual size on AArch64).
constexpr std::size_t cBlockBytes = std::size_t(2) << 20;
// The start of every block links it to the block taken before (so that the blocks stay reachable).
constexpr std::size_t cBlockHeader = cStep;

struct TFreeNode
{
    TFreeNode* next;
};

// Sizes 0 and 1 to 16 share the first step.
constexpr std::size_t sizeIndex(std::size_t size)
{
    return size == 0 ? 0 : (size - 1) / cStep;
}

// Trivially constructed and destroyed, so that reaching it costs no guard.
struct TThreadNodes
{
    TFreeNode* free[cSizes];
    char* carve;
    char* carveEnd;
    bool exitHandled;
};
thread_local TThreadNodes tNodes;

std::mutex gMutex;
void* gLastBlock = nullptr;
std::atomic<std::size_t> gBlockCount{0};
// Free lists of threads that ended, by size (first and last node), and whether there are any.
struct TOrphanList
{
    TFreeNode* head = nullptr;
    TFreeNode* tail = nullptr;
};
TOrphanList gOrphans[cSizes];
std::atomic<bool> gHasOrphans{false};

void giveUpLists(TThreadNodes& nodes)
{
    std::lock_guard lock(gMutex);
    for (std::size_t i = 0; i < cSizes; ++i) {
        TFreeNode* head = std::exchange(nodes.free[i], nullptr);
        if (!head)
            continue;
        TFreeNode* tail = head;
        while (tail->next)
            tail = tail->next;
        tail->next = gOrphans[i].head;
        if (!gOrphans[i].head)
            gOrphans[i].tail = tail;
        gOrphans[i].head = head;
        gHasOrphans.store(true, std::memory_order_relaxed);
    }
}

// Takes every list of threads that ended over into the thread's own.
void adoptOrphans(TThreadNodes& nodes)
{
    std::lock_guard lock(gMutex);
    for (std::size_t i = 0; i < cSizes; ++i) {
        TOrphanList& orphans = gOrphans[i];
        if (!orphans.head)
            continue;
        orphans.tail->next = nodes.free[i];
        nodes.free[i] = orphans.head;
        orphans = {};
    }
    gHasOrphans.store(false, std::memory_order_relaxed);
}

// Hands the thread's free lists on when the thread ends.
struct TThreadExit
{
    ~TThreadExit() { giveUpLists(tNodes); }
};

void noteThread(TThreadNodes& nodes)
{
    static thread_local TThreadExit atExit;
    (void)atExit;
    nodes.exitHandled = true;
}

// A new block, aligned to its size; nil when the system has no memory left.
void* newBlock()
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Twice the size mapped, the aligned block kept, the rest given back.
    void* mapped = mmap(nullptr, 2 * cBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + cBlockBytes - 1) & ~std::uintptr_t(cBlockBytes - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + 2 * cBlockBytes - (aligned + cBlockBytes))
        munmap(reinterpret_cast<void*>(aligned + cBlockBytes), tail);
    madvise(reinterpret_cast<void*>(aligned), cBlockBytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
#else
    return std::malloc(cBlockBytes);
#endif
}

// A node of that size when the thread's own list is empty.
void* allocateSlow(TThreadNodes& nodes, std::size_t index)
{
    if (!nodes.exitHandled)
        noteThread(nodes);
    if (gHasOrphans.load(std::memory_order_relaxed)) {
        adoptOrphans(nodes);
        if (TFreeNode* head = nodes.free[index]) {
            nodes.free[index] = head->next;
            return head;
        }
    }
    const std::size_t bytes = (index + 1) * cStep;
    if (std::size_t(nodes.carveEnd - nodes.carve) < bytes) {
        void* block = newBlock();
        if (!block)
            throw std::bad_alloc();
        {
            std::lock_guard lock(gMutex);
            *static_cast<void**>(block) = gLastBlock;
            gLastBlock = block;
        }
        gBlockCount.fetch_add(1, std::memory_order_relaxed);
        // The end of the block before is left unused: less than one node of the largest size.
        nodes.carve = static_cast<char*>(block) + cBlockHeader;
        nodes.carveEnd = static_cast<char*>(block) + cBlockBytes;
    }
    void* node = nodes.carve;
    nodes.carve += bytes;
    return node;
}

} // namespace

void* AllocateNode(std::size_t size)
{
    if (size > cLargestPooled)
        return ::operator new(size);
    TThreadNodes& nodes = tNodes;
    const std::size_t index = sizeIndex(size);
    if (TFreeNode* head = nodes.free[index]) {
        nodes.free[index] = head->next;
        return head;
    }
    return allocateSlow(nodes, index);
}

void FreeNode(void* node, std::size_t size) noexcept
{
    if (!node)
        return;
    if (size > cLargestPooled) {
        ::operator delete(node);
        return;
    }
    TThreadNodes& nodes = tNodes;
    if (!nodes.exitHandled)
        noteThread(nodes);
    const std::size_t index = sizeIndex(size);
    auto* free = static_cast<TFreeNode*>(node);
    free->next = nodes.free[index];
    nodes.free[index] = free;
}

TNodePoolUsage NodePoolUsage()
{
    const std::size_t blocks = gBlockCount.load(std::memory_order_relaxed);
    return {blocks, blocks * cBlockBytes};
}

#endif

} // namespace objectstore::detail
