#pragma once
// A list narrowed by a typed text: the items whose search key holds the
// text, in their own order, one of them selected, and perhaps one more row
// after them ("&New Place..." under the zone list). The zone list's filter
// and the place dialog are each one of these.
#include <optional>
#include <string>
#include <vector>

#include "core/zone_table.h"

namespace zorvane {

// What the zone list's filter looks for in each row: the entry's name and
// its rule, folded, apart so that no match runs across the two.
std::vector<std::string> ZoneRowKeys(const ZoneTable& zones);

class NarrowedList {
public:
    static constexpr int kNone = -1;

    // keys are folded (FoldForSearch); so is the text here. With a text,
    // the first row is selected; with none, every item shows and the row of
    // the item given is selected (none: no row).
    void Narrow(std::string_view text, const std::vector<std::string>& keys, bool trailingRow,
                std::optional<int> itemWhenEmpty = std::nullopt);

    const std::vector<int>& items() const { return items_; } // indices into the keys
    bool HasTrailingRow() const { return trailing_; }
    int RowCount() const { return static_cast<int>(items_.size()) + (trailing_ ? 1 : 0); }

    int selected() const { return selected_; } // a row, or kNone
    // Up or Down by one, stopping at either end; from no row, the first.
    void Move(int step);
    void Select(int row); // rows outside the list select none

    std::optional<int> SelectedItem() const;
    bool TrailingSelected() const { return trailing_ && selected_ == static_cast<int>(items_.size()); }

private:
    std::vector<int> items_;
    bool trailing_ = false;
    int selected_ = kNone;
};

} // namespace zorvane
