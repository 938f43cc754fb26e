#include "ui/main/error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace zorvane {

void ShowErrorBox(const std::string& text, QWidget* parent)
{
    // Owned by the active window, so a clock that stays on top does not
    // cover its own message.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Ok, parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace zorvane
