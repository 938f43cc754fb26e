#pragma once
// A one-second timer held to the system clock: each shot is timed afresh
// to land just after the next UTC second begins.
#include <QObject>
#include <QTimer>
#include <functional>

#include "clock.h"

namespace zorvane {

class SecondTimer : public QObject {
    Q_OBJECT
public:
    SecondTimer(std::function<UtcTime()> now, QObject* parent);

    void Start();
    bool IsActive() const { return timer_.isActive(); }

signals:
    void Timeout();

private:
    void Fire();

    std::function<UtcTime()> now_;
    QTimer timer_;
    int second_ = 0; // of the day, the one the next shot is meant to show
};

} // namespace zorvane
