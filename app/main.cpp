#include <QtGlobal>

#include "termination.h"
#include "tform1.h"
#include "zorvane_application.h"

int main(int argc, char* argv[])
{
    // Windows on Wayland cannot place themselves or stay on top: use the
    // X server of the session when there is one.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    zorvane::ZorvaneApplication app(argc, argv);
    zorvane::TForm1 form(zorvane::SystemEnvironment());
    zorvane::CloseOnTermination(&form, [&form] { form.close(); });
    form.show();
    return app.exec();
}
