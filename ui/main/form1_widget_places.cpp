// The zone list's filter line and the place dialog, as TForm1 tells them.
#include "core/messages.h"

#include "window/form1_design.h"

#include "ui/main/form1_widget.h"

namespace zorvane {

// Made when the list first opens, so that start-up makes no more than before.
void Form1Widget::BuildZoneFilter()
{
    const std::string_view name = messages::kZoneFilterName;
    ZoneFilter1 = new ListSearchLine(this, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    PlaceZoneFilter(LayoutFor(logic_.state().face));
    connect(ZoneFilter1, &ListSearchLine::Edited, this,
            [this](const std::string& text) { logic_.ZoneFilterEdited(text); });
    connect(ZoneFilter1, &ListSearchLine::Key, this, [this](ListKey key) { logic_.ZoneFilterKey(key); });
}

// At the face's size, in the list's font.
void Form1Widget::PlaceZoneFilter(const FaceLayout& layout)
{
    const DesignRect& r = layout.filter;
    ZoneFilter1->setFont(ListBox1->font());
    ZoneFilter1->setGeometry(r.left, r.top, r.width, r.height);
}

void Form1Widget::ShowZoneRows(const std::vector<int>& entries, bool newPlaceRow)
{
    ListBox1->ShowRows(entries, newPlaceRow);
}

void Form1Widget::SelectZoneRow(int row)
{
    ListBox1->SelectRow(row);
}

void Form1Widget::SetFilterText(const std::string& text)
{
    if (ZoneFilter1)
        ZoneFilter1->SetText(text);
}

// A hidden filter gives the focus back to the panel, where keys do nothing,
// rather than to the list out of sight.
void Form1Widget::ShowFilter(bool shown)
{
    if (shown) {
        if (!ZoneFilter1)
            BuildZoneFilter();
        ZoneFilter1->show();
        ZoneFilter1->raise();
        ZoneFilter1->setFocus();
        return;
    }
    if (!ZoneFilter1)
        return;
    const bool hadFocus = ZoneFilter1->hasFocus();
    ZoneFilter1->hide();
    if (hadFocus)
        Panel1->setFocus();
}

void Form1Widget::OpenPlaceDialog(const std::string& search)
{
    if (!PlaceDialog1) {
        PlaceDialog1 = new PlaceDialog(this);
        connect(PlaceDialog1->search, &ListSearchLine::Edited, this,
                [this](const std::string& text) { logic_.PlaceSearchEdited(text); });
        connect(PlaceDialog1->search, &ListSearchLine::Key, this, [this](ListKey key) { logic_.PlaceKey(key); });
        connect(PlaceDialog1, &PlaceDialog::RowClicked, this, [this](int row) { logic_.PlaceRowClicked(row); });
        connect(PlaceDialog1, &PlaceDialog::RowActivated, this, [this](int row) { logic_.PlaceRowDoubleClicked(row); });
        connect(PlaceDialog1, &PlaceDialog::Dismissed, this, [this] { logic_.PlaceKey(ListKey::Escape); });
    }
    PlaceDialog1->Open(search);
}

void Form1Widget::ShowPlaceRows(const std::vector<std::string>& rows, int selected)
{
    PlaceDialog1->ShowRows(rows, selected);
}

void Form1Widget::SelectPlaceRow(int row)
{
    PlaceDialog1->SelectRow(row);
}

void Form1Widget::ShowPlaceMessage(const std::string& line)
{
    PlaceDialog1->ShowMessage(line);
}

void Form1Widget::ClosePlaceDialog()
{
    if (PlaceDialog1)
        PlaceDialog1->hide();
}

} // namespace zorvane
