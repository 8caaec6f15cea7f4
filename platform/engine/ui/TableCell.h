#pragma once

#include "engine/Node.h"

namespace engine::ui {

// One row (or column) of a table view. The table sets its index and position; a cell taken back
// for reuse is reset to no index.
class TableCell : public Node {
public:
    static constexpr long kNoIndex = -1;

    // creation
    static TableCell* create();
    bool init() override;
    TableCell() = default;

    // state
    long idx() const { return index_; }
    void setIdx(long index) { index_ = index; }
    void reset() { index_ = kNoIndex; }

private:
    long index_ = kNoIndex;
};

}  // namespace engine::ui
