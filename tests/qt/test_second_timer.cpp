// The second's timer as the clock runs it: the toolkit's timer, aimed at
// each second, and its re-aim after the system time is changed; and what
// the kernel's timer does when the system time is changed.
#include <QtTest>

#include "window/tick_schedule.h"

#include "ui/main/second_timer.h"

#include "tests/support/utc_at.h"

using namespace zorvane;
using namespace zorvane::testing;

class TestSecondTimer : public QObject {
    Q_OBJECT

    UtcTime now_;
    std::vector<int> shown_; // the second of the day each tick saw

    SecondTimer* Make(SecondSource source)
    {
        return new SecondTimer([this] { return now_; }, [this] { shown_.push_back(SecondOfDay(now_)); }, this, source);
    }

private slots:
    void init() { shown_.clear(); }

    // The clock's time is the test's: it moves only when the test moves it.
    // A shot that finds it still before its second waits for it and ticks
    // nothing; a shot after a change of the system time ticks at once and
    // is aimed from the new time.
    void toolkitTimerTicksEachSecondAndFollowsATimeChange()
    {
        now_ = At(12, 0, 0, 990);
        SecondTimer* timer = Make(SecondSource::ToolkitTimer);
        timer->Start();
        QVERIFY(timer->IsActive());
        QVERIFY(!timer->OnKernelTimer());
        now_ = At(12, 0, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(shown_.size(), std::size_t(1), 5000);
        QCOMPARE(shown_.back(), SecondOfDay(At(12, 0, 1)));

        now_ = At(13, 30, 0, 995); // the system time set forward, 5 ms before a second
        QTRY_COMPARE_WITH_TIMEOUT(shown_.size(), std::size_t(2), 5000);
        QCOMPARE(shown_.back(), SecondOfDay(At(13, 30, 0)));
        // Aimed 5 ms ahead: its shots find the second not begun and wait.
        now_ = At(13, 30, 1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(shown_.size(), std::size_t(3), 5000);
        QCOMPARE(shown_.back(), SecondOfDay(At(13, 30, 1)));
        QVERIFY(timer->IsActive());
        delete timer;
    }

    void kernelTimerSetAgainAfterATimeChange()
    {
        now_ = At(8, 0, 0, 500);
        SecondTimer* timer = Make(SecondSource::KernelTimer);
        timer->Start();
        if (!timer->OnKernelTimer())
            QSKIP("the kernel here gives no timer on the system clock");
        timer->KernelTimerAnswered(KernelTimerRead::NotYet);
        QCOMPARE(shown_.size(), std::size_t(0));
        timer->KernelTimerAnswered(KernelTimerRead::Fired);
        QCOMPARE(shown_.size(), std::size_t(1));
        now_ = At(9, 15, 0, 500);
        timer->KernelTimerAnswered(KernelTimerRead::TimeChanged);
        QCOMPARE(shown_.size(), std::size_t(2)); // at once, without waiting for the next second
        QCOMPARE(shown_.back(), SecondOfDay(At(9, 15, 0)));
        QVERIFY2(timer->OnKernelTimer(), "set again on the kernel's timer");
        delete timer;
    }

    // A timer that cannot be read goes over to the toolkit's for good.
    void failedKernelTimerFallsBackToTheToolkits()
    {
        now_ = At(8, 0, 0, 990);
        SecondTimer* timer = Make(SecondSource::KernelTimer);
        timer->Start();
        if (!timer->OnKernelTimer())
            QSKIP("the kernel here gives no timer on the system clock");
        timer->KernelTimerAnswered(KernelTimerRead::Failed);
        QCOMPARE(shown_.size(), std::size_t(1));
        QVERIFY(!timer->OnKernelTimer());
        QVERIFY(timer->IsActive());
        now_ = At(8, 0, 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(shown_.size(), std::size_t(2), 5000);
        QCOMPARE(shown_.back(), SecondOfDay(At(8, 0, 1)));
        delete timer;
    }
};

QTEST_GUILESS_MAIN(TestSecondTimer)
#include "test_second_timer.moc"
