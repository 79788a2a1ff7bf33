#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

// The chunk count ForEachChunk uses for `count` items.
inline std::size_t ChunkCount(std::size_t count, std::size_t minChunk)
{
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    return std::clamp<std::size_t>(count / std::max<std::size_t>(minChunk, 1), 1, threads);
}

// Runs `work(chunk, begin, end)` over [0, count) in contiguous chunks of at least
// `minChunk` items, each chunk on a thread of its own when there is more
// than one (at most eight). Chunk c covers [count * c / n, count * (c + 1) / n),
// so chunks keep the order of the items. A failure in any chunk is thrown
// here, the first chunk's first, after every chunk has ended.
template <class Work> void ForEachChunk(std::size_t count, std::size_t minChunk, Work work)
{
    const std::size_t chunks = ChunkCount(count, minChunk);
    if (chunks == 1) {
        work(std::size_t{0}, std::size_t{0}, count);
        return;
    }
    std::vector<std::exception_ptr> failures(chunks);
    std::vector<std::thread> running;
    running.reserve(chunks);
    for (std::size_t c = 0; c < chunks; ++c) {
        const std::size_t begin = count * c / chunks;
        const std::size_t end = count * (c + 1) / chunks;
        auto run = [&work, &failures, c, begin, end] {
            try {
                work(c, begin, end);
            } catch (...) {
                failures[c] = std::current_exception();
            }
        };
        // A chunk whose thread cannot start runs here, so every chunk runs.
        try {
            running.emplace_back(run);
        } catch (const std::system_error&) {
            run();
        }
    }
    for (auto& t : running)
        t.join();
    for (const auto& f : failures)
        if (f)
            std::rethrow_exception(f);
}

} // namespace platform
