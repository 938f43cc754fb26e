#pragma once
// Whole files for the tests: a settings file as bytes, in and out.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace zorvane::testing {

// The bytes, or "<missing>" when the file cannot be read.
inline QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace zorvane::testing
