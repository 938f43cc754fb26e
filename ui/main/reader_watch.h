#pragma once
// Whether a screen reader (or another assistive tool) listens, kept as the
// toolkit announces it. The clock asks this for every text it shows, and
// asking the toolkit itself each second cost more than the rest of the
// second's work.
#include <QAccessible>

namespace zorvane {

class ReaderWatch : public QAccessible::ActivationObserver {
public:
    ReaderWatch();
    ~ReaderWatch() override;
    ReaderWatch(const ReaderWatch&) = delete;
    ReaderWatch& operator=(const ReaderWatch&) = delete;

    bool Listening() const { return listening_; }
    void accessibilityActiveChanged(bool active) override { listening_ = active; }

private:
    bool listening_;
};

} // namespace zorvane
