#include "ui/main/form1_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "core/every_second.h"

#include "ui/main/form1_widget.h"
#include "ui/main/zone_list_accessible.h"

namespace zorvane {

namespace {

Form1Widget* FormOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? qobject_cast<Form1Widget*>(widget->parentWidget()) : nullptr;
}

// The main window: a frame, titled as its title bar. The caption beneath
// the panel is left out of its children, and so are the rows of more places
// while there are none, and the zone filter while the list is closed.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(Form1Widget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override { return Children().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(Children().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> Children() const
    {
        QList<QAccessibleInterface*> shown;
        const auto* form = static_cast<const Form1Widget*>(widget());
        const QObject* caption = form->SelPfx;
        // The rows of more places are there only while there are any.
        const QObject* noRows = form->Places() && form->Places()->count() == 0 ? form->Places() : nullptr;
        const QWidget* filter = form->ZoneFilter1;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            const bool hiddenFilter = filter && c && c->object() == filter && filter->isHidden();
            if (c && c->object() != caption && c->object() != noRows && !hiddenFilter)
                shown << c;
        }
        return shown;
    }
};

// The clock panel, named by the face. It holds the focus at start, though
// no key does anything there but open the menu.
class ClockPanelAccessible : public QAccessibleWidget {
public:
    explicit ClockPanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override
    {
        const Form1Widget* form = FormOf(widget());
        if (t != QAccessible::Name || !form || !form->lblQTH) // the face's labels, all made
            return QAccessibleWidget::text(t);
        return FaceName(*form);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->hasFocus())
            s.focusable = true;
        return s;
    }
};

// The caption beneath the panel: never drawn, so never showing, and its
// text (a placeholder until the list first opens) is not read out.
class HiddenCaptionAccessible : public QAccessibleWidget {
public:
    explicit HiddenCaptionAccessible(QWidget* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* Form1Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("zorvane::Form1Widget"))
        return new FrameAccessible(static_cast<Form1Widget*>(object));
    if (className == QLatin1String("zorvane::PlaceRowWidget")) // a row of more places, named as it reads
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    // The window's only panel, list and label placed on the window itself
    // (the face's labels lie on the panel).
    Form1Widget* form = FormOf(object);
    if (!form)
        return nullptr;
    if (className == QLatin1String("zorvane::ZoneList"))
        return new ZoneListAccessible(static_cast<ZoneList*>(object), [form = QPointer<Form1Widget>(form)] {
            return form ? ZoneListName(*form) : QString();
        });
    if (className == QLatin1String("zorvane::BevelPanel"))
        return new ClockPanelAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QLabel"))
        return new HiddenCaptionAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void AnnounceNameChange(QObject* object)
{
    QAccessibleEvent changed(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

void InstallForm1Accessibility()
{
    static const bool installed = (QAccessible::installFactory(Form1Factory), true);
    Q_UNUSED(installed);
}

QString FaceName(const Form1Widget& form)
{
    const QString time = form.lblHour->text() + form.lblMin->text() + form.lblSec->text();
    const QString zone = form.lblQTH->SpokenText();
    return zone.isEmpty() ? time : time + QStringLiteral(", ") + zone;
}

QString ZoneListName(const Form1Widget& form)
{
    static const QString placeholder = QString::fromStdString(Form1State{}.Text(Control::SelPfx));
    const QString caption = form.SelPfx->text();
    return caption == placeholder ? form.lblQTH->text() : caption;
}

ZORVANE_EVERY_SECOND void AnnounceTextChange(Form1Widget& form, Control control)
{
    if (!form.ReadersListening())
        return;
    if (control == Control::SelPfx || control == Control::lblQTH)
        AnnounceNameChange(form.ListBox1);
    if (control != Control::SelPfx && control != Control::Panel1)
        AnnounceNameChange(form.Panel1);
}

} // namespace zorvane
