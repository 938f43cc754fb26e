#include "app/termination.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace zorvane {

namespace {

int gWakeFd = -1; // written by the signal handler, the only thing it touches

// What exit() runs: an atexit handler takes no argument, so the one saver
// of the run is kept here.
std::function<void()>* gSaveAtExit = nullptr;

void RunSaveAtExit()
{
    if (gSaveAtExit)
        (*gSaveAtExit)();
}

// The interrupted code may be about to read errno: the write must not
// change it.
void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(gWakeFd, &byte, 1);
    errno = saved;
}

// The system's end, once however often it is asked for (a second signal,
// the application's Quit that the window's close brings). A modal window
// open then (a box, a dialog, the box of the user's own close that failed)
// is closed too: its own event loop would hold the end up.
class EndOnce {
public:
    explicit EndOnce(std::function<void()> end) : end_(std::move(end)) {}
    void operator()()
    {
        if (done_)
            return;
        done_ = true;
        end_();
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    }

private:
    std::function<void()> end_;
    bool done_ = false;
};

// The session manager's end of the session reaches the application as its
// Quit, which closes the windows: the end is the system's, not the user's,
// before the close event could take it for one. After the user's own close
// the end has been made already, and this finds nothing to do.
class QuitWatch : public QObject {
public:
    QuitWatch(QObject* owner, std::function<void()> endBySystem) : QObject(owner), end_(std::move(endBySystem)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            end_();
        return false;
    }

private:
    std::function<void()> end_;
};

QStringList ToQt(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& w : words)
        list << QString::fromLocal8Bit(w.data(), static_cast<qsizetype>(w.size()));
    return list;
}

} // namespace

SaveAtExit::SaveAtExit(std::function<void()> save)
{
    static bool registered = std::atexit(RunSaveAtExit) == 0;
    if (registered)
        gSaveAtExit = new std::function<void()>(std::move(save));
}

SaveAtExit::~SaveAtExit()
{
    delete gSaveAtExit;
    gSaveAtExit = nullptr;
}

void CloseOnTermination(QObject* owner, TerminationHandlers handlers)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return;
    gWakeFd = fds[0];
    const auto end = std::make_shared<EndOnce>(std::move(handlers.endBySystem));
    auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [fd = fds[1], end] {
        char buffer[16];
        while (::read(fd, buffer, sizeof buffer) > 0) {}
        (*end)();
    });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);

    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    app->installEventFilter(new QuitWatch(owner, [end] { (*end)(); }));
    // The session manager asks for the data first and ends the program after
    // a log-out; a checkpoint asks the same, and the clock must run on.
    QObject::connect(app, &QApplication::commitDataRequest, owner,
                     [saveNow = handlers.saveNow](QSessionManager&) { saveNow(); });
    // The toolkit's own restart command ("-session ID") names no settings
    // file: a restored session would start the clock on another one.
    QObject::connect(
        app, &QApplication::saveStateRequest, owner,
        [command = ToQt(handlers.restartCommand)](QSessionManager& manager) { manager.setRestartCommand(command); });
}

} // namespace zorvane
