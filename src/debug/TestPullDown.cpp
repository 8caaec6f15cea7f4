/*
 * Keeps the row texts itself and lets the base pull-down ask for their count and fill its cells
 * from them.
 */
#include "debug/TestPullDown.h"

#include "ui/CSLoaderEx.h"

bool TestPullDown::init(std::vector<std::string> rows, int selected) {
    // Stored before the base's init, so that numberOfCells() is already right if asked there.
    rows_ = std::move(rows);
    // Rows of 30 points, five in view.
    return CSPullDown::init(kCellFile, {200, 150}, Down, selected, false, kMarkName);
}

void TestPullDown::csbDataConvert(CSLoaderEx* cell, int index) {
    if (index >= 0 && index < numberOfCells()) cell->setLabelString("Text", rows_[static_cast<size_t>(index)]);
    if (engine::Node* mark = cell->searchChild(kMarkName)) mark->setVisible(false);
}
