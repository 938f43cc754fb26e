#pragma once
// The "&New Place..." dialog: a search line, the places found, and a line
// that says when there is no database. It shows what TForm1 tells it and
// passes on what the user does.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <string>
#include <vector>

#include "ui/main/list_search_line.h"

namespace zorvane {

class PlaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlaceDialog(QWidget* clock);

    ListSearchLine* search = nullptr;
    QListWidget* places = nullptr;
    QLabel* message = nullptr;

    // Shown just above the clock, or below it where the screen ends above.
    void Open(const std::string& text);
    void ShowRows(const std::vector<std::string>& rows, int selected);
    void SelectRow(int row);
    void ShowMessage(const std::string& line);

signals:
    void RowClicked(int row);
    void RowActivated(int row);
    void Dismissed(); // Escape or the frame's close button: TForm1 closes it

public slots:
    void reject() override;

private:
    void PlaceAboveClock();
};

} // namespace zorvane
