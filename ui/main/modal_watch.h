#pragma once
// Tells when one of the program's own modal windows (a message box, the
// color dialog, the About window) opens and when the last one closes,
// whoever opened it: the window's commands or the application's error
// handler.
#include <QObject>

namespace zorvane {

class ModalWatch : public QObject {
    Q_OBJECT
public:
    explicit ModalWatch(QObject* parent);
    bool ModalOpen() const { return open_; }

signals:
    void Changed(bool modalOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check();
    bool open_ = false;
};

} // namespace zorvane
