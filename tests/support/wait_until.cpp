/*
 * Polls a condition against the steady clock, so a change of the system time does not alter the
 * wait.
 */
#include "tests/support/wait_until.h"

#include <QCoreApplication>
#include <QTest>
#include <thread>

namespace zorvane::testing {

bool WaitUntil(const std::function<bool()>& holds, Deadline deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    // Asked before the clock is read, so a condition met during the last pause still counts.
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // A display is started before the test's application exists.
        if (QCoreApplication::instance())
            QTest::qWait(Ms(kPollInterval));
        else
            std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

} // namespace zorvane::testing
