#pragma once
// The application object: its title, and the error handler that reports an
// error leaving any event handler and lets the program go on.
#include <QApplication>

namespace zorvane {

class ZorvaneApplication : public QApplication {
public:
    ZorvaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace zorvane
