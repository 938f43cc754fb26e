/*
 * Runs a probe script in a Python process for each question and turns the JSON it prints into Qt
 * values. The constructor starts the session bus and puts its address into this process's
 * environment, where the programs and probes started later inherit it; an object must therefore
 * exist before them. The query methods are static and hold no bus of their own. Their runs all end
 * in Result, which decides whether a run counts.
 */
#include "tests/support/atspi_session.h"

#include <csignal>

#include "tests/support/wait_until.h"

namespace zorvane::testing {

std::optional<QString> AtspiSession::Missing()
{
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        return QString("dbus-daemon missing (Debian: dbus-daemon)");
    if (!QFile::exists("/usr/libexec/at-spi-bus-launcher"))
        return QString("at-spi-bus-launcher missing (Debian: at-spi2-core)");
    QProcess p;
    p.start(Python(), {"-c", "import pyatspi"});
    // An interpreter that cannot be started fails here too, since waitForFinished then returns
    // false.
    if (!p.waitForFinished(Ms(kEndDeadline)) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString("pyatspi missing for %1 (Debian: python3-pyatspi)").arg(Python());
    return std::nullopt;
}

QString AtspiSession::Python()
{
    return QFile::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3");
}

AtspiSession::AtspiSession()
{
    QProcess daemon;
    // With --fork the started process exits once the bus runs in the background, so waiting for
    // its end does not wait for the bus. The printed pid is then the only handle for ending it.
    daemon.start("dbus-daemon", {"--session", "--fork", "--print-address=1", "--print-pid=1"});
    if (!daemon.waitForFinished(Ms(kDeadline)))
        return;
    const QStringList lines = QString::fromUtf8(daemon.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Every early return leaves pid_ at -1, so ok() is false and the environment is untouched.
    if (lines.size() < 2)
        return;
    address_ = lines[0].trimmed();
    pid_ = lines[1].trimmed().toLongLong();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    // Qt programs then join the accessibility bus as they would for a
    // running screen reader.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

AtspiSession::~AtspiSession()
{
    // The check matters: kill with -1 would signal every process this user may signal.
    if (pid_ > 0)
        ::kill(static_cast<pid_t>(pid_), SIGTERM); // the accessibility bus follows its session
}

std::optional<QJsonDocument> AtspiSession::Probe(const QStringList& args)
{
    QProcess p;
    p.start(Python(), QStringList{ZORVANE_ATSPI_PROBE} + args);
    return Result(p, args);
}

std::optional<QJsonObject> AtspiSession::FocusBy(qint64 pid, const QString& role, const QString& name,
                                                 const std::function<void()>& act)
{
    const QStringList args{"focus", QString::number(pid), role, name, "10"};
    QProcess p;
    p.start(Python(), QStringList{ZORVANE_ATSPI_PROBE} + args);
    // The act must wait for the probe's "ready" line, or the focus could change before the probe
    // is there to see it. The wait also ends when the probe exits, so an early failure does not
    // use up the deadline.
    WaitUntil([&] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, kEndDeadline);
    if (p.readLine().trimmed() != "ready") {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    act();
    const std::optional<QJsonDocument> doc = Result(p, args);
    return doc ? std::optional<QJsonObject>(doc->object()) : std::nullopt;
}

AccessibleTree AtspiSession::Tree(qint64 pid, bool rows)
{
    QStringList args{"tree", QString::number(pid)};
    if (!rows)
        args << "--no-rows";
    AccessibleTree tree;
    const std::optional<QJsonDocument> doc = Probe(args);
    if (!doc)
        return tree;
    for (const QJsonValue& v : doc->array()) {
        const QJsonObject o = v.toObject();
        Accessible a;
        a.path = o["path"].toString();
        a.role = o["role"].toString();
        a.name = o["name"].toString();
        a.description = o["description"].toString();
        for (const QJsonValue& s : o["states"].toArray())
            a.states << s.toString();
        for (const QJsonValue& s : o["actions"].toArray())
            a.actions << s.toString();
        const QJsonArray e = o["extents"].toArray();
        // Without exactly four numbers the extents stay a null rectangle.
        if (e.size() == 4)
            a.extents = QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt());
        tree << a;
    }
    return tree;
}

QList<QPair<QString, QString>> AtspiSession::NameChanges(qint64 pid, int count)
{
    QList<QPair<QString, QString>> changes;
    // A failed probe and a program that announced nothing both give an empty list.
    if (const auto doc = Probe({"names", QString::number(pid), QString::number(count), "15"}))
        for (const QJsonValue& v : doc->array())
            changes << qMakePair(v["role"].toString(), v["name"].toString());
    return changes;
}

bool AtspiSession::DoAction(qint64 pid, const QString& role, const QString& name, const QString& action)
{
    const auto doc = Probe({"action", QString::number(pid), role, name, action});
    return doc && doc->object()["done"].toBool();
}

std::optional<QJsonDocument> AtspiSession::Result(QProcess& p, const QStringList& args)
{
    if (!p.waitForFinished(Ms(kLongDeadline)) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("atspi_probe %s: exit %d: %s", qPrintable(args.join(' ')), p.exitCode(),
                 p.readAllStandardError().constData());
        return std::nullopt;
    }
    // Trimming first keeps the final newline from making an empty last line. Output that is not
    // JSON gives a null document rather than nothing, which callers read as an empty array or
    // object.
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    return QJsonDocument::fromJson(lines.last());
}

AccessibleTree Find(const AccessibleTree& tree, const QString& role, const std::optional<QString>& name)
{
    AccessibleTree found;
    // No name matches every object of the role, while an empty name matches only unnamed ones.
    for (const Accessible& a : tree)
        if (a.role == role && (!name || a.name == *name))
            found << a;
    return found;
}

} // namespace zorvane::testing
