#include "app/termination.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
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

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(gWakeFd, &byte, 1);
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

void CloseOnTermination(QObject* owner, std::function<void()> closeWindow, std::function<void()> saveNow)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return;
    gWakeFd = fds[0];
    auto* notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [fd = fds[1], closeWindow] {
        char buffer[16];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        closeWindow();
    });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);

    // The session manager asks for the data first and ends the program after
    // a log-out; a checkpoint asks the same, and the clock must run on.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, owner,
                         [saveNow](QSessionManager&) { saveNow(); });
}

} // namespace zorvane
