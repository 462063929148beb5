// Built into the program only under the sanitizers. LeakSanitizer looks at
// the heap as the process exits. A thread of Qt's that ends with the
// application (D-Bus's) can then still be freeing its per-thread data, which
// it has already let go of; the check reads that as a leak, seldom and only
// on a busy machine. Waiting briefly for the other threads to be gone makes
// the check see only what the program truly holds.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

namespace {

std::ptrdiff_t runningThreads()
{
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? 1 : std::distance(tasks, std::filesystem::directory_iterator());
}

void waitForOtherThreads()
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (runningThreads() > 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
}

// Registered before main, so that it runs after the destructors of Qt's
// globals, which end their threads, and before the leak check, which the
// sanitizer's runtime registered earlier still.
[[maybe_unused]] const int registered = std::atexit(waitForOtherThreads);

}
