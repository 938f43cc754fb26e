#pragma once
// The zone list: 450 plain-text rows. A click on a row and a change of the
// selection by keyboard both report the chosen row. Only the left button
// selects; the right one is the context menu's.
#include <QListWidget>
#include <vector>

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

    // The rows a filter leaves, and after them "New Place..." (an item
    // made when it is first shown, so the list is the table's until then).
    void ShowRows(const std::vector<int>& entries, bool newPlaceRow);
    void SelectRow(int row); // an entry, kNewPlaceRow or -1; reports nothing

signals:
    void RowChosen(int row); // -1 when no row is selected, kNewPlaceRow for "New Place..."

private:
    int RowId(int index) const; // the item's row as TForm1 names it

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zorvane
