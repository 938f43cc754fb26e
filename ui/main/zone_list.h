#pragma once
// The zone list: 450 plain-text rows. A click on a row and a change of the
// selection by keyboard both report the chosen row. Only the left button
// selects; the right one is the context menu's.
#include <QListWidget>

#include "core/zone_table.h"

namespace zorvane {

class ZoneList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 13;

    explicit ZoneList(QWidget* parent);

    void SetRowText(int index, const std::string& name);
    void SetRowHeight(int pixels); // at the face's size

    // Selects the row and reports it chosen, as a click on it does.
    void ChooseRow(int row);

signals:
    void RowChosen(int row); // -1 when no row is selected

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zorvane
