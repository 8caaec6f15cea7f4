#pragma once

#include <string>

namespace engine::ui {
class TableCell;
class TableView;
}  // namespace engine::ui
class CSLoaderEx;

// The cells of the shop's lists: each holds one layout file under the name "layer", loaded once
// and reused for whatever row the cell shows next.
class LayoutTableCell {
public:
    static constexpr const char* kLayerName = "layer";

    // A free cell of the table, or a new one with the layout added; `made` (when given) says
    // whether the layout is new, so that its buttons are still to be bound. The layout is null
    // when the file does not load.
    static engine::ui::TableCell* dequeue(engine::ui::TableView* table, const std::string& file, CSLoaderEx*& layout,
                                          bool* made = nullptr);
    static CSLoaderEx* layoutOf(engine::ui::TableCell* cell);
};
