#pragma once
// Whole files for the tests: a settings file as bytes, in and out.
#include <QByteArray>
#include <QString>

namespace zorvane::testing {

// The bytes, or "<missing>" when the file cannot be read.
QByteArray ReadFileBytes(const QString& path);
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace zorvane::testing
