// The zone picker: the window grows to show the list, and a chosen row
// becomes the displayed zone.
#include "tform1.h"

namespace zorvane {

void TForm1::TimeZone1Click()
{
    const int se = state_.sizeExtra;
    SetClientSize(20 * se + 200, 20 * se + 325);
    SelPfx->setText(lblQTH->text());
}

void TForm1::ListBox1Click(int row)
{
    if (row < 0 || row >= kZoneRows)
        return; // no row selected: nothing to choose
    const int se = state_.sizeExtra;
    SetClientSize(10 * se + 200, 2 * se + 70);
    state_.area = row;
    state_.zoneOffset = state_.zones.offsets[row];
    lblQTH->SetText(QString::fromStdString(state_.zones.names[row]));
    state_.redrawClock = true;
    if (lblQTH->text().isEmpty()) {
        lblQTH->SetText("UTC");
        state_.area = 0; // the offset taken above stays
    }
}

} // namespace zorvane
