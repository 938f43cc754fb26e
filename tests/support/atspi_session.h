#pragma once
// A private session bus for end-to-end accessibility tests, and what a
// screen reader finds in a running program, read through AT-SPI by
// atspi_probe.py on that bus. The bus (and the accessibility bus it
// starts) ends with the object.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>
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
    static std::optional<QString> Missing();

    // Debian's own interpreter, which has the system's pyatspi, before any
    // other on the path.
    static QString Python();

    // Starts the bus and points this process and its children at it.
    AtspiSession();
    ~AtspiSession();

    bool ok() const { return pid_ > 0; }

    // The JSON the probe printed last, or nothing when it failed.
    static std::optional<QJsonDocument> Probe(const QStringList& args);

    // The object given the focus by what act does, as the probe saw it.
    static std::optional<QJsonObject> FocusBy(qint64 pid, const QString& role, const QString& name,
                                              const std::function<void()>& act);

    static AccessibleTree Tree(qint64 pid, bool rows = true);

    // The name changes the program announced, as (role, name) pairs in
    // order, until the panel has had count names.
    static QList<QPair<QString, QString>> NameChanges(qint64 pid, int count);

    static bool DoAction(qint64 pid, const QString& role, const QString& name, const QString& action);

private:
    static std::optional<QJsonDocument> Result(QProcess& p, const QStringList& args);

    QString address_;
    qint64 pid_ = -1;
};

// The objects of the tree with this role (and this name, when given).
AccessibleTree Find(const AccessibleTree& tree, const QString& role, const std::optional<QString>& name = std::nullopt);

} // namespace zorvane::testing
