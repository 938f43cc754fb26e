#include "ui/main/place_dialog.h"

#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/messages.h"

namespace zorvane {

namespace {
constexpr int kDialogWidth = 320;
constexpr int kDialogHeight = 280;
constexpr int kClockGap = 4; // between the dialog's frame and the clock's
// The dialog's title bar, not known before the window manager frames it:
// taken as the clock's own, and at least this where the clock has none.
constexpr int kLeastTitleBar = 28;

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

PlaceDialog::PlaceDialog(QWidget* clock) : QDialog(clock)
{
    setWindowTitle(FromUtf8(messages::kPlaceDialogTitle));
    resize(kDialogWidth, kDialogHeight);
    search = new ListSearchLine(this, FromUtf8(messages::kPlaceSearchName));
    message = new QLabel(this);
    message->setTextFormat(Qt::PlainText);
    message->hide();
    places = new QListWidget(this);
    places->setAccessibleName(FromUtf8(messages::kPlaceListName));
    places->setSelectionMode(QAbstractItemView::SingleSelection);
    places->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search);
    layout->addWidget(message);
    layout->addWidget(places);
    // A click selects; a keyboard move in the list (after Tab) selects too.
    connect(places, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit RowClicked(row);
    });
    connect(places, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit RowActivated(places->row(item)); });
}

void PlaceDialog::Open(const std::string& text)
{
    search->SetText(text);
    PlaceAboveClock();
    show();
    raise();
    activateWindow();
    search->setFocus();
}

void PlaceDialog::ShowRows(const std::vector<std::string>& rows, int selected)
{
    const QSignalBlocker quiet(places); // the rows are told, not chosen
    places->clear();
    for (const std::string& row : rows)
        places->addItem(QString::fromStdString(row));
    places->setCurrentRow(selected);
}

void PlaceDialog::SelectRow(int row)
{
    const QSignalBlocker quiet(places);
    places->setCurrentRow(row);
}

void PlaceDialog::ShowMessage(const std::string& line)
{
    message->setText(QString::fromStdString(line));
    message->setVisible(!line.empty());
}

void PlaceDialog::reject()
{
    emit Dismissed();
}

void PlaceDialog::PlaceAboveClock()
{
    const QRect clock = parentWidget()->frameGeometry();
    const int titleBar = std::max(parentWidget()->geometry().top() - clock.top(), kLeastTitleBar);
    const QScreen* screen = parentWidget()->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    int top = clock.top() - kClockGap - height() - titleBar;
    if (screen && top < area.top())
        top = clock.bottom() + kClockGap;
    move(clock.left(), top);
}

} // namespace zorvane
