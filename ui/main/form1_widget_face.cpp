// What the face is told: texts, colors, bevels, menu checks, list rows.
#include <QAction>

#include "core/every_second.h"

#include "ui/main/form1_accessible.h"
#include "ui/main/form1_widget.h"
#include "ui/main/system_colors.h"

namespace zorvane {

// Finds the FaceLabel for a control. The panel and SelPfx are of other classes and give null, so
// callers test the result and either handle those two themselves or do nothing.
ZORVANE_EVERY_SECOND FaceLabel* Form1Widget::Label(Control control) const
{
    switch (control) {
    case Control::lblHour: return lblHour;
    case Control::lblMin: return lblMin;
    case Control::lblSec: return lblSec;
    case Control::lblQTH: return lblQTH;
    case Control::Panel1:
    case Control::SelPfx: break;
    }
    return nullptr;
}

ZORVANE_EVERY_SECOND void Form1Widget::SetText(Control control, const std::string& text)
{
    if (control == Control::SelPfx)
        SelPfx->setText(QString::fromStdString(text));
    else if (FaceLabel* label = Label(control))
        label->SetText(text); // repaints only a change
    // Comes after the text is set, since a reader's names are put together from the controls'
    // present texts.
    AnnounceTextChange(*this, control);
}

void Form1Widget::ExpectTexts(Control control, const std::vector<std::string>& texts)
{
    if (FaceLabel* label = Label(control))
        label->ExpectTexts(texts);
}

void Form1Widget::SetColor(Control control, std::int32_t color)
{
    if (control == Control::Panel1) {
        Panel1->SetColor(color);
        placeRows_->SetColor(color); // the rows are the panel's
    } else if (FaceLabel* label = Label(control))
        label->SetColor(color);
}

void Form1Widget::SetTextColor(Control control, std::int32_t color)
{
    if (FaceLabel* label = Label(control))
        label->SetTextColor(color);
    // The hour label alone sets the rows' color; a new color for the minutes or seconds leaves
    // them as they are.
    if (control == Control::lblHour)
        placeRows_->SetTextColor(color); // the rows' texts are the digits'
}

void Form1Widget::SetBevels(Bevel inner, Bevel outer, int width)
{
    Panel1->SetBevels(inner, outer, width);
    // The width is not passed on: the rows get theirs from SetFaceLayout, through SetScale.
    placeRows_->SetBevels(inner, outer);
}

void Form1Widget::SetPlaceRowCount(int count, int rowHeight)
{
    // The count is set first, because LayOutClient reads the rows' height from it.
    placeRows_->SetCount(count, rowHeight);
    LayOutClient();
}

void Form1Widget::SetPlaceRow(int row, const PlaceRowTexts& texts)
{
    placeRows_->Row(row)->SetTexts(texts);
}

// Builds the remove items anew each time, so that an item's number is again the index of its
// caption in the list just given.
void Form1Widget::SetPlaceMenu(const std::vector<std::string>& removeCaptions, bool canAdd)
{
    items_.at(MenuItem::AddPlace1)->setEnabled(canAdd);
    // The item chosen is among them: each is deleted once its signal is over.
    for (QAction* item : removeItems_) {
        placesMenu_->removeAction(item);
        item->deleteLater();
    }
    // The pointers must go now, as the items they name are deleted when control returns to the
    // event loop.
    removeItems_.clear();
    // Each item keeps its own copy of its index: with two captions, the second calls
    // RemovePlaceClick(1).
    for (std::size_t i = 0; i < removeCaptions.size(); ++i)
        removeItems_.push_back(
            placesMenu_->addAction(QString::fromUtf8(removeCaptions[i].c_str()), this,
                                   [this, row = static_cast<int>(i)] { logic_.RemovePlaceClick(row); }));
}

void Form1Widget::SetChecked(MenuItem item, bool checked)
{
    // setChecked does not emit triggered, the signal that leads to Run, so showing a check here
    // does not run the command again.
    items_.at(item)->setChecked(checked);
}

void Form1Widget::StoreRow(int index, const std::string& name)
{
    ListBox1->SetRowText(index, name);
}

std::int32_t Form1Widget::ColorToRGB(std::int32_t color) const
{
    // The namespace is spelled out to reach the free function; the bare name would be this method
    // calling itself without end.
    return zorvane::ColorToRGB(color);
}

} // namespace zorvane
