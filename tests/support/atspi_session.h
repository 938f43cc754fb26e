#pragma once
// A private session bus for end-to-end accessibility tests, and what a
// screen reader finds in a running program, read through AT-SPI by
// atspi_probe.py on that bus. The bus (and the accessibility bus it
// starts) ends with the object.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <csignal>
#include <functional>
#include <optional>

namespace zorvane::testing {

// One accessible object as the probe saw it.
struct Accessible {
    QString path; // child indices from the program's window, "0/1/3"
    QString role;
    QString name;
    QString description;
    QStringList states;
    QStringList actions;
    QRect extents;
    bool showing() const { return states.contains("showing"); }
    bool Has(const QString& state) const { return states.contains(state); }
};

using AccessibleTree = QList<Accessible>;

class AtspiSession {
public:
    // Why the tests cannot run here, or nothing when they can.
    static std::optional<QString> Missing()
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            return QString("dbus-daemon missing (Debian: dbus-daemon)");
        if (!QFile::exists("/usr/libexec/at-spi-bus-launcher"))
            return QString("at-spi-bus-launcher missing (Debian: at-spi2-core)");
        QProcess p;
        p.start(Python(), {"-c", "import pyatspi"});
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString("pyatspi missing for %1 (Debian: python3-pyatspi)").arg(Python());
        return std::nullopt;
    }

    // Debian's own interpreter, which has the system's pyatspi, before any
    // other on the path.
    static QString Python()
    {
        return QFile::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3");
    }

    // Starts the bus and points this process and its children at it.
    AtspiSession()
    {
        QProcess daemon;
        daemon.start("dbus-daemon", {"--session", "--fork", "--print-address=1", "--print-pid=1"});
        if (!daemon.waitForFinished(10000))
            return;
        const QStringList lines = QString::fromUtf8(daemon.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (lines.size() < 2)
            return;
        address_ = lines[0].trimmed();
        pid_ = lines[1].trimmed().toLongLong();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
        // Qt programs then join the accessibility bus as they would for a
        // running screen reader.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

    ~AtspiSession()
    {
        if (pid_ > 0)
            ::kill(static_cast<pid_t>(pid_), SIGTERM); // the accessibility bus follows its session
    }

    bool ok() const { return pid_ > 0; }

    // The JSON the probe printed last, or nothing when it failed.
    static std::optional<QJsonDocument> Probe(const QStringList& args)
    {
        QProcess p;
        p.start(Python(), QStringList{ZORVANE_ATSPI_PROBE} + args);
        return Result(p, args);
    }

    // The object given the focus by what act does, as the probe saw it.
    static std::optional<QJsonObject> FocusBy(qint64 pid, const QString& role, const QString& name,
                                              const std::function<void()>& act)
    {
        const QStringList args{"focus", QString::number(pid), role, name, "10"};
        QProcess p;
        p.start(Python(), QStringList{ZORVANE_ATSPI_PROBE} + args);
        while (!p.canReadLine() && p.waitForReadyRead(30000)) {
        }
        if (p.readLine().trimmed() != "ready") {
            p.kill();
            p.waitForFinished();
            return std::nullopt;
        }
        act();
        const std::optional<QJsonDocument> doc = Result(p, args);
        return doc ? std::optional<QJsonObject>(doc->object()) : std::nullopt;
    }

    static AccessibleTree Tree(qint64 pid, bool rows = true)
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
            if (e.size() == 4)
                a.extents = QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt());
            tree << a;
        }
        return tree;
    }

    // The name changes the program announced, as (role, name) pairs in
    // order, until the panel has had count names.
    static QList<QPair<QString, QString>> NameChanges(qint64 pid, int count)
    {
        QList<QPair<QString, QString>> changes;
        if (const auto doc = Probe({"names", QString::number(pid), QString::number(count), "15"}))
            for (const QJsonValue& v : doc->array())
                changes << qMakePair(v["role"].toString(), v["name"].toString());
        return changes;
    }

    static bool DoAction(qint64 pid, const QString& role, const QString& name, const QString& action)
    {
        const auto doc = Probe({"action", QString::number(pid), role, name, action});
        return doc && doc->object()["done"].toBool();
    }

private:
    static std::optional<QJsonDocument> Result(QProcess& p, const QStringList& args)
    {
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning("atspi_probe %s: exit %d: %s", qPrintable(args.join(' ')), p.exitCode(),
                     p.readAllStandardError().constData());
            return std::nullopt;
        }
        const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
        return QJsonDocument::fromJson(lines.last());
    }

    QString address_;
    qint64 pid_ = -1;
};

// The objects of the tree with this role (and this name, when given).
inline AccessibleTree Find(const AccessibleTree& tree, const QString& role,
                           const std::optional<QString>& name = std::nullopt)
{
    AccessibleTree found;
    for (const Accessible& a : tree)
        if (a.role == role && (!name || a.name == *name))
            found << a;
    return found;
}

} // namespace zorvane::testing
