#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <utility>

#include "command_line.h"
#include "display_check.h"
#include "error_box.h"
#include "executable_path.h"
#include "form1_widget.h"
#include "messages.h"
#include "no_bus_launch.h"
#include "options.h"
#include "termination.h"
#include "zorvane_application.h"

namespace {

// A clock repaints a few hundred pixels a second. Shared-memory images cost
// it a completion event, and so a wake-up of two threads, for every repaint;
// the GLib event loop adds wake-ups of its own; and the clock paints without
// OpenGL, so probing for it only slows the start. All three are turned off
// unless the user has chosen otherwise.
void QuietToolkit()
{
    const std::pair<const char*, const char*> settings[] = {
        {"QT_XCB_NO_MITSHM", "1"}, {"QT_NO_GLIB", "1"}, {"QT_XCB_GL_INTEGRATION", "none"}};
    for (const auto& [name, value] : settings)
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, value);
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = zorvane::AnswerInTerminal(argc, argv))
        return *status; // in a terminal, no display needed
    QuietToolkit();
    // Windows on Wayland cannot place themselves or stay on top: use the
    // X server of the session when there is one.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (const std::optional<std::string> missing = zorvane::MissingDisplay()) {
        std::fputs(missing->c_str(), stderr);
        return zorvane::kExitFailure;
    }

    zorvane::NoBusLaunch noBusLaunch;
    zorvane::ZorvaneApplication app(argc, argv);
    noBusLaunch.Done();
    const std::optional<zorvane::SettingsPaths> settings = zorvane::SystemSettingsPaths();
    if (!settings) { // no guess at a settings file: the user is told, nothing is written
        zorvane::ShowErrorBox(zorvane::messages::ErrorBoxText(zorvane::messages::kOwnFileNotFound));
        return 1;
    }
    zorvane::Form1Widget form(zorvane::SystemEnvironment(*settings));
    zorvane::CloseOnTermination(&form, [&form] { form.close(); });
    form.show();
    return app.exec();
}
