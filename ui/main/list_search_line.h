#pragma once
// A one-line search field over a list: it passes on each edit of its text,
// and the keys that move in the list, choose and take back (Up, Down,
// Enter, Escape) instead of handling them itself.
#include <QLineEdit>
#include <string>

#include "window/form1_view.h"

namespace zorvane {

class ListSearchLine : public QLineEdit {
    Q_OBJECT
public:
    ListSearchLine(QWidget* parent, const QString& accessibleName);

    void SetText(const std::string& text); // reports no edit

signals:
    void Edited(const std::string& text);
    void Key(ListKey key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zorvane
