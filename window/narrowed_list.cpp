/*
 * Keeps the indices of the keys that hold the typed text and one selected row, which Narrow sets
 * anew once it has rebuilt the rows.
 */
#include "window/narrowed_list.h"

#include <algorithm>

#include "core/search_fold.h"

namespace zorvane {

void NarrowedList::Narrow(std::string_view text, const std::vector<std::string>& keys, bool trailingRow,
                          std::optional<int> itemWhenEmpty)
{
    items_.clear();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (FoldedContains(keys[i], text))
            items_.push_back(static_cast<int>(i));
    trailing_ = trailingRow;
    // When no key matches, row 0 is the trailing row, if there is one.
    if (!text.empty())
        selected_ = RowCount() > 0 ? 0 : kNone;
    else
        Select(itemWhenEmpty ? *itemWhenEmpty : kNone); // every item shows: its row is its index
}

void NarrowedList::Move(int step)
{
    // An empty list would give clamp an upper bound of -1, below its lower one, which is
    // undefined.
    if (RowCount() == 0)
        return;
    Select(selected_ == kNone ? 0 : std::clamp(selected_ + step, 0, RowCount() - 1));
}

void NarrowedList::Select(int row)
{
    selected_ = row >= 0 && row < RowCount() ? row : kNone;
}

std::optional<int> NarrowedList::SelectedItem() const
{
    // The trailing row's number is items_.size(), so it has no item to give.
    if (selected_ == kNone || selected_ >= static_cast<int>(items_.size()))
        return std::nullopt;
    return items_[static_cast<std::size_t>(selected_)];
}

} // namespace zorvane
