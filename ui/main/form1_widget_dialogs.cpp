// The main window's modal windows: error box, notice, color dialog, About.
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QSettings>

#include "ui/about/about_box.h"
#include "ui/main/form1_widget.h"
#include "ui/main/system_colors.h"

namespace zorvane {

namespace {

// Qt's color dialog keeps its custom colors in a file of the toolkit's in
// the user's home. The program writes no file but its own, so the toolkit's
// settings are pointed at a place where no file can be made: custom colors
// then last for this run only.
void KeepToolkitSettingsForThisRun()
{
    const QString nowhere = QStringLiteral("/dev/null/zorvane");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

} // namespace

void Form1Widget::ShowError(const std::string& text)
{
    env_.showError(text);
}

void Form1Widget::ShowNotice(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

std::optional<std::int32_t> Form1Widget::ChooseColor(std::int32_t current)
{
    if (!ColorDialog1) {
        KeepToolkitSettingsForThisRun();
        ColorDialog1 = new QColorDialog(this); // custom colors last for this run
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    ColorDialog1->setCurrentColor(ToQColor(current));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return std::nullopt;
    return FromQColor(ColorDialog1->selectedColor());
}

void Form1Widget::ShowAbout()
{
    ShowAboutBox(this);
}

} // namespace zorvane
