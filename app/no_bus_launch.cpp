/*
 * Sets a session bus address that cannot be used while the application is made, then removes it,
 * unless the environment already named a bus.
 */
#include "app/no_bus_launch.h"

#include <QAccessible>
#include <QtGlobal>

namespace zorvane {

NoBusLaunch::NoBusLaunch()
    : active_(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") &&
              !qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS"))
{
    if (active_)
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void NoBusLaunch::Done()
{
    if (!active_)
        return;
    QAccessible::isActive();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    active_ = false;
}

} // namespace zorvane
