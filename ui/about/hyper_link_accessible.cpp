/*
 * Gives a screen reader its view of a HyperLink, read from the live widget at each query, so
 * nothing is cached here. Qt calls the installed factory for an object, the factory wraps the
 * link, and the press action goes to the widget's Open(); other actions fall through to the base
 * class.
 */
#include "ui/about/hyper_link_accessible.h"

#include <QAccessibleWidget>

#include "ui/about/hyper_link.h"

namespace zorvane {

namespace {

class HyperLinkAccessible : public QAccessibleWidget {
public:
    explicit HyperLinkAccessible(HyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return Link()->text();
        case QAccessible::Description: return Link()->target().toString();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Link()->Open();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    HyperLink* Link() const { return static_cast<HyperLink*>(widget()); }
};

QAccessibleInterface* HyperLinkFactory(const QString& className, QObject* object)
{
    // Qt asks with the names of base classes too, so a subclass of HyperLink also matches; null
    // leaves the object to other factories.
    if (className == QLatin1String("zorvane::HyperLink"))
        if (auto* link = qobject_cast<HyperLink*>(object))
            return new HyperLinkAccessible(link);
    return nullptr;
}

} // namespace

void InstallHyperLinkAccessibility()
{
    static const bool installed = (QAccessible::installFactory(HyperLinkFactory), true);
    Q_UNUSED(installed);
}

} // namespace zorvane
