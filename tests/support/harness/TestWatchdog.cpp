/*
 * A detached thread sleeps on a condition variable until the running test's deadline and ends the
 * process if that deadline passes. The listener sets the deadline when a test starts and clears it
 * when the test ends, each time under the mutex and with a notification, so that the thread wakes
 * and looks again. WatchEachTest puts both in place and has to run before RUN_ALL_TESTS for the
 * tests to be seen.
 */
#include "TestWatchdog.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace harness {

namespace {

constexpr long kDefaultBoundSeconds = 60;

std::chrono::seconds Bound() {
    const char* value = std::getenv("PELK_TEST_TIMEOUT_SECONDS");
    // strtol gives 0 for text that does not begin with a number, so "abc" switches the watch off
    // just as "0" and "-5" do.
    const long seconds = value != nullptr ? std::strtol(value, nullptr, 10) : kDefaultBoundSeconds;
    return std::chrono::seconds(seconds > 0 ? seconds : 0);
}

// Shared by the listener and the watching thread, which may outlive the listener at exit.
struct Watch {
    explicit Watch(std::chrono::seconds bound) : bound(bound) {}

    const std::chrono::seconds bound;
    std::mutex mutex;
    std::condition_variable changed;
    std::string test;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    bool stopping = false;
};

void WatchTests(const std::shared_ptr<Watch>& watch) {
    std::unique_lock lock(watch->mutex);
    while (!watch->stopping) {
        // Between tests there is no deadline, so the thread sleeps until notified and then checks
        // stopping again.
        if (!watch->deadline) {
            watch->changed.wait(lock);
            continue;
        }
        // A copy, because the listener may change the shared deadline while the wait has released
        // the mutex.
        const auto deadline = *watch->deadline;
        // A test may end, and the next one start, just as the wait times out; the deadline then
        // differs from the copy and the loop goes round instead of ending the program.
        if (watch->changed.wait_until(lock, deadline) == std::cv_status::timeout &&
            watch->deadline == deadline) {
            std::printf("\n[ HUNG     ] %s ran longer than %lld s; the program ends here\n",
                        watch->test.c_str(), static_cast<long long>(watch->bound.count()));
            std::fflush(stdout);
            std::fflush(stderr);
            // The test's own thread is stuck, most likely in a modal loop: the process ends from here.
            TerminateProcess(GetCurrentProcess(), kHungTestExitCode);
        }
    }
}

class Watchdog : public testing::EmptyTestEventListener {
public:
    explicit Watchdog(std::chrono::seconds bound) : m_watch(std::make_shared<Watch>(bound)) {
        // The thread holds its own reference to the Watch, so the mutex it wakes on still exists
        // after the listener is deleted.
        std::thread([watch = m_watch] { WatchTests(watch); }).detach();
    }

    ~Watchdog() override {
        const std::lock_guard lock(m_watch->mutex);
        m_watch->stopping = true;
        m_watch->changed.notify_one();
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void OnTestStart(const testing::TestInfo& test) override {
        const std::lock_guard lock(m_watch->mutex);
        m_watch->test = std::string(test.test_suite_name()) + "." + test.name();
        m_watch->deadline = std::chrono::steady_clock::now() + m_watch->bound;
        m_watch->changed.notify_one();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        const std::lock_guard lock(m_watch->mutex);
        m_watch->deadline.reset();
        m_watch->changed.notify_one();
    }

private:
    std::shared_ptr<Watch> m_watch;
};

} // namespace

void WatchEachTest() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    const auto bound = Bound();
    if (bound.count() == 0)
        return;
    // GoogleTest owns its listeners and deletes them at exit.
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(bound));
}

} // namespace harness
