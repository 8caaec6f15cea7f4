#include "engine/ui/TableCell.h"

namespace engine::ui {

TableCell* TableCell::create() { return createObject<TableCell>(); }

bool TableCell::init() {
    if (!Node::init()) return false;
    setAnchor({0, 0});
    return true;
}

}  // namespace engine::ui
