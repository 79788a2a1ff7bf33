/*
 * Wraps the C allocation functions around glibc's own __libc_ entry points and keeps two atomic
 * totals, live bytes and their peak. Allocations pass through Added, releases through Removed.
 * Both measure a block by malloc_usable_size, not by the size requested, so a block is subtracted
 * with the same figure it was added with.
 */
#include "HeapPeak.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <malloc.h>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* Added(void* p)
{
    if (p) {
        // fetch_add returns the total before the addition, so the size is added once more to get
        // the new one.
        const std::size_t now = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
        std::size_t peak = g_peak.load(std::memory_order_relaxed);
        // A failed exchange reloads peak, so the loop ends once this total is stored or another
        // thread has stored a higher one.
        while (now > peak && !g_peak.compare_exchange_weak(peak, now))
            ;
    }
    return p;
}

void Removed(void* p)
{
    if (p)
        g_live.fetch_sub(malloc_usable_size(p));
}

} // namespace

namespace heap {
std::size_t Live()
{
    return g_live.load();
}
std::size_t Peak()
{
    return g_peak.load();
}
void ResetPeak()
{
    g_peak.store(g_live.load());
}
} // namespace heap

extern "C" {
void* malloc(std::size_t size)
{
    return Added(__libc_malloc(size));
}
void* calloc(std::size_t n, std::size_t size)
{
    return Added(__libc_calloc(n, size));
}
void* realloc(void* p, std::size_t size)
{
    // Must come before the call, since afterwards p may be freed and its size unreadable.
    Removed(p);
    return Added(__libc_realloc(p, size));
}
void free(void* p)
{
    Removed(p);
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size)
{
    return Added(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return Added(__libc_memalign(alignment, size));
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    void* p = Added(__libc_memalign(alignment, size));
    // Failure is reported by the return value, and *out stays untouched.
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size)
{
    return Added(__libc_memalign(4096, size));
}
}
