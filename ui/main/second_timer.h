#pragma once
// A one-second timer held to the system clock: it fires a few milliseconds
// after each UTC second begins, so the face changes with the true second.
// Each shot is timed afresh from the clock, which also realigns it after a
// suspend or a change of the system time.
#include <QObject>
#include <QTimer>
#include <functional>

#include "clock.h"

namespace zorvane {

class SecondTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int kLagMs = 4; // lands safely inside the new second

    SecondTimer(std::function<UtcTime()> now, QObject* parent);

    void Start();
    bool IsActive() const { return timer_.isActive(); }

    // Milliseconds from a time to the next shot.
    static int DelayAfter(const UtcTime& now);

signals:
    void Timeout();

private:
    void Fire();

    std::function<UtcTime()> now_;
    QTimer timer_;
};

} // namespace zorvane
