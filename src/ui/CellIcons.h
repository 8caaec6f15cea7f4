#pragma once

#include <map>
#include <vector>

#include "engine/Node.h"

// The icons a grid placed into each of its reused cell layouts, by cell, kept so that their holds
// can be detached before a cell is refilled: a hold left on an icon of a reused cell would fire
// for the row the cell showed before. The icons are the cells' children; this only borrows them.
template <class Icon>
class CellIcons {
public:
    void add(engine::Node* cell, Icon* icon) { byCell_[cell].push_back(icon); }
    // Detaches the holds of the cell's icons and forgets them.
    void forget(engine::Node* cell) {
        auto it = byCell_.find(cell);
        if (it == byCell_.end()) return;
        for (Icon* icon : it->second) icon->setKeepTouchCallbackFunc(nullptr, 0);
        byCell_.erase(it);
    }
    void forgetAll() {
        for (auto& [cell, icons] : byCell_) {
            for (Icon* icon : icons) icon->setKeepTouchCallbackFunc(nullptr, 0);
        }
        byCell_.clear();
    }
    // The placed icon of that tag; null when none is drawn.
    Icon* find(int tag) const {
        for (const auto& [cell, icons] : byCell_) {
            for (Icon* icon : icons) {
                if (icon->tag() == tag) return icon;
            }
        }
        return nullptr;
    }

private:
    std::map<engine::Node*, std::vector<Icon*>> byCell_;
};
