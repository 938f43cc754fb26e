/*
 * Reads the toolkit's present state once, then hears of changes until it is destroyed.
 */
#include "ui/main/reader_watch.h"

namespace zorvane {

ReaderWatch::ReaderWatch() : listening_(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

ReaderWatch::~ReaderWatch()
{
    QAccessible::removeActivationObserver(this);
}

} // namespace zorvane
