// The window commands: title bar, stacking, colors, exit and the save at close.
#include "tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QMessageBox>
#include <QSettings>

#include "about_box.h"
#include "settings_keys.h"
#include "system_colors.h"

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

void TForm1::lblHourDblClick()
{
    SetTitleBar(!titleBar_);
}

void TForm1::OnTop1Click()
{
    SetOnTop(!state_.onTopFlag);
}

// Shows the color dialog with the current color; false when cancelled.
bool TForm1::ChooseColor(std::int32_t current, std::int32_t* chosen)
{
    try {
        if (!ColorDialog1) {
            KeepToolkitSettingsForThisRun();
            ColorDialog1 = new QColorDialog(this); // custom colors last for this run
            ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
        }
        ColorDialog1->setCurrentColor(ToQColor(current));
        if (ColorDialog1->exec() != QDialog::Accepted)
            return false;
        *chosen = FromQColor(ColorDialog1->selectedColor());
        return true;
    } catch (const std::exception&) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                        "Color selection dialog failed to load", QMessageBox::Ok, this);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return false;
    }
}

void TForm1::Background1Click()
{
    std::int32_t color = 0;
    if (ChooseColor(Panel1->color(), &color))
        SetPanelColor(color);
}

void TForm1::Text1Click()
{
    std::int32_t color = 0;
    if (ChooseColor(lblHour->textColor(), &color))
        SetFaceTextColor(color);
}

void TForm1::Info1Click()
{
    ShowAboutBox(this);
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::FormClose()
{
    SavedSettings values;
    values.background = ColorToRGB(Panel1->color());
    values.text = ColorToRGB(lblHour->textColor());
    const QRect outer = OuterGeometry();
    values.top = outer.top();
    values.left = outer.left();
    values.onTop = state_.onTopFlag;
    values.titleBar = titleBar_;
    values.appearance = state_.appearanceStyle;
    values.area = state_.area;
    SettingsFile file(state_.iniPath);
    WriteSettings(file, values);
    file.Commit();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        try {
            FormClose();
        } catch (const std::exception& e) {
            // The old file stays as it was; the program ends all the same
            // rather than leave a window that can never be closed.
            env_.showError(e.what());
        }
        emit Closed();
    }
    event->accept();
}

} // namespace zorvane
