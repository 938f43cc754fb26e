#include "error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace zorvane {

QString ErrorText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!text.isEmpty() && text.back().unicode() > u'.')
        text += '.';
    return text;
}

void ShowErrorBox(const std::string& message, QWidget* parent)
{
    // Owned by the active window, so a clock that stays on top does not
    // cover its own message.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), ErrorText(message),
                    QMessageBox::Ok, parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace zorvane
