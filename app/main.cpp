#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/messages.h"
#include "core/options.h"

#include "settings/settings_claim.h"

#include "ui/main/error_box.h"
#include "ui/main/form1_widget.h"

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/executable_path.h"
#include "app/no_bus_launch.h"
#include "app/platform_start.h"
#include "app/termination.h"
#include "app/zorvane_application.h"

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
    const zorvane::CommandLine line = zorvane::ReadCommandLine(argc, argv);
    if (const std::optional<int> status = zorvane::AnswerInTerminal(line))
        return *status; // in a terminal, no display needed
    const std::optional<std::string> settingsFile = line.Value("settings");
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
    zorvane::PlatformStartWatch platformStart;
    zorvane::ZorvaneApplication app(argc, argv);
    platformStart.Finish();
    noBusLaunch.Done();
    const std::optional<zorvane::SettingsPaths> settings = zorvane::SystemSettingsPaths(settingsFile);
    if (!settings) { // no guess at a settings file: the user is told, nothing is written
        zorvane::ShowErrorBox(zorvane::messages::ErrorBoxText(zorvane::messages::kOwnFileNotFound));
        return 1;
    }
    const zorvane::ClaimedSettings claimed = zorvane::ClaimSettingsFile(*settings); // held until the end
    if (!claimed.inUse.empty())
        std::fputs(zorvane::messages::OwnFileNotice(claimed.paths.write, claimed.inUse).c_str(), stderr);
    zorvane::FormEnvironment env = zorvane::SystemEnvironment(claimed.paths);
    if (claimed.newCopy)
        env.placeShift = zorvane::kBesideAnotherClock;
    zorvane::Form1Widget form(std::move(env));
    bool endFailed = false; // an end the system asked for could not save
    zorvane::CloseOnTermination(&form,
                                {[&form, &endFailed] {
                                     endFailed = !form.logic().ClosingForSystem();
                                     form.close();
                                 },
                                 [&form] { form.logic().MoveSettled(); },
                                 {zorvane::ExecutablePath().value_or(argv[0]), "--settings", claimed.paths.write}});
    const zorvane::SaveAtExit saveAtExit([&form] { form.logic().SaveBeforeExit(); });
    form.show();
    const int status = app.exec();
    endFailed = !form.logic().SaveBeforeExit() || endFailed; // ended by the session manager, without a close
    return endFailed ? zorvane::kExitFailure : status;
}
