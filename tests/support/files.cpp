/*
 * Moves whole files through a local QFile, which closes itself on return.
 */
#include "tests/support/files.h"

#include <QFile>

namespace zorvane::testing {

QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    // An empty file gives empty bytes, distinct from the marker.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace zorvane::testing
