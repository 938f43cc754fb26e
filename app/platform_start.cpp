#include "app/platform_start.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/messages.h"
#include "core/options.h"

namespace zorvane {

namespace {

// The held messages of the run's one watch: a message handler takes no
// argument of ours.
std::vector<std::pair<QtMsgType, QString>>* gHeld = nullptr;

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The display the toolkit was to open: Wayland's when it was named or is
// the only one there, else the X server's.
std::string NoPlatformLine()
{
    const std::string_view platform = Environment("QT_QPA_PLATFORM");
    const bool wayland = platform.starts_with("wayland") ||
                         (platform.empty() && !Environment("WAYLAND_DISPLAY").empty() &&
                          Environment("DISPLAY").empty());
    return messages::NoPlatformText(platform, Environment(wayland ? "WAYLAND_DISPLAY" : "DISPLAY"));
}

} // namespace

PlatformStartWatch::PlatformStartWatch()
{
    gHeld = &held_;
    previous_ = qInstallMessageHandler(Hold);
}

PlatformStartWatch::~PlatformStartWatch()
{
    if (gHeld == &held_) {
        qInstallMessageHandler(previous_);
        gHeld = nullptr;
    }
}

void PlatformStartWatch::Finish()
{
    if (!QGuiApplication::primaryScreen())
        NotStarted();
    qInstallMessageHandler(previous_);
    gHeld = nullptr;
    for (const auto& [type, text] : held_)
        qt_message_output(type, QMessageLogContext(), text);
    held_.clear();
}

// The toolkit's platform is half started, and has no way to be ended: the
// run ends here, as the toolkit would end it, but with the one line.
void PlatformStartWatch::NotStarted()
{
    std::fputs(NoPlatformLine().c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(kExitFailure);
}

void PlatformStartWatch::Hold(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        NotStarted();
    if (gHeld)
        gHeld->emplace_back(type, text);
}

} // namespace zorvane
