#pragma once
// What a close may do to a settings file: write the program's eight values,
// nothing else. The expected file is the old one with exactly those eight
// writes, taken from the new file, applied in their order.
#include <QByteArray>

namespace zorvane::testing {

QByteArray ExpectedAfterClose(const QByteArray& before, const QByteArray& after);

} // namespace zorvane::testing
