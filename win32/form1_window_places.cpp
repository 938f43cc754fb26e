// The zone list's filter line and the place dialog on Windows, as TForm1
// tells them.
#include "core/messages.h"

#include "platform/utf16_win32.h"

#include "win32/control_ids.h"
#include "win32/form1_window.h"
#include "win32/search_edit.h"

namespace zorvane::win32 {

void Form1Window::BuildZoneFilter()
{
    filter_ = CreateSearchEdit(client_, scale_.Rect(kZoneFilter), kIdZoneFilter, windowFont_,
                               messages::kZoneFilterName);
}

// The filter line's and the place dialog's notifications, which reach the
// controls' window, where an error is handled as every event's is.
bool Form1Window::FindingCommand(WPARAM wp)
{
    const WORD code = HIWORD(wp);
    const std::optional<ListKey> key = SearchKeyOf(code);
    switch (LOWORD(wp)) {
    case kIdZoneFilter:
        if (key)
            logic_.ZoneFilterKey(*key);
        else if (code == EN_CHANGE)
            FilterEdited();
        return true;
    case kIdPlaceSearch:
        if (key)
            logic_.PlaceKey(*key);
        else if (code == EN_CHANGE)
            logic_.PlaceSearchEdited(WindowTextOf(places_->search()));
        return true;
    case kIdPlaceList:
        if (const int row = places_->SelectedRow(); row >= 0 && code == LBN_SELCHANGE)
            logic_.PlaceRowClicked(row);
        else if (row >= 0 && code == LBN_DBLCLK)
            logic_.PlaceRowDoubleClicked(row);
        return true;
    default: return false;
    }
}

// Each item carries its entry (or kNewPlaceRow) as its data.
void Form1Window::FillList()
{
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    SendMessageW(list_, LB_INITSTORAGE, shownRows_.size() + 1, 0);
    auto add = [this](const std::wstring& text, int entry) {
        const auto at = SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(list_, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(entry));
    };
    for (const int entry : shownRows_)
        add(rowTexts_[static_cast<std::size_t>(entry)], entry);
    if (newPlaceShown_)
        add(Widen(messages::kNewPlaceRow), kNewPlaceRow);
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

// A click on "New Place..." starts the dialog; moving onto it by keyboard
// does not.
void Form1Window::ListSelectionChanged()
{
    const auto at = SendMessageW(list_, LB_GETCURSEL, 0, 0);
    if (at < 0) {
        logic_.ListBox1Click(-1);
        return;
    }
    const int row = static_cast<int>(SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(at), 0));
    if (row != kNewPlaceRow || GetKeyState(VK_LBUTTON) < 0)
        logic_.ListBox1Click(row);
}

void Form1Window::FilterEdited()
{
    if (!tellingFilter_)
        logic_.ZoneFilterEdited(WindowTextOf(filter_));
}

void Form1Window::ShowZoneRows(const std::vector<int>& entries, bool newPlaceRow)
{
    if (entries == shownRows_ && newPlaceRow == newPlaceShown_)
        return; // an unused filter leaves the list as it is, scrolled where it was
    shownRows_ = entries;
    newPlaceShown_ = newPlaceRow;
    FillList();
}

void Form1Window::SelectZoneRow(int row)
{
    const auto count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
    for (LRESULT at = 0; at < count; ++at) {
        if (static_cast<int>(SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(at), 0)) == row) {
            SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
            return;
        }
    }
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void Form1Window::SetFilterText(const std::string& text)
{
    tellingFilter_ = true;
    SetWindowTextW(filter_, Widen(text).c_str());
    tellingFilter_ = false;
}

// A hidden filter gives the focus back to the clock rather than to the
// list out of sight.
void Form1Window::ShowFilter(bool shown)
{
    if (shown) {
        RaiseSearchEdit(filter_);
        ShowWindow(filter_, SW_SHOW);
        SetFocus(filter_);
        return;
    }
    const bool hadFocus = GetFocus() == filter_;
    ShowWindow(filter_, SW_HIDE);
    if (hadFocus)
        SetFocus(form_);
}

void Form1Window::OpenPlaceDialog(const std::string& search)
{
    if (!places_)
        places_ = std::make_unique<PlaceWindow>(instance_, scale_.Font(kWindowFont), client_);
    places_->Open(form_, search);
}

void Form1Window::ShowPlaceRows(const std::vector<std::string>& rows, int selected)
{
    places_->ShowRows(rows, selected);
}

void Form1Window::SelectPlaceRow(int row)
{
    places_->SelectRow(row);
}

void Form1Window::ShowPlaceMessage(const std::string& line)
{
    places_->ShowMessage(line);
}

void Form1Window::ClosePlaceDialog()
{
    if (places_)
        places_->Close();
}

} // namespace zorvane::win32
