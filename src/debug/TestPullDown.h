#pragma once

#include <string>
#include <vector>

#include "ui/CSPullDown.h"

// A pull-down of a few named rows, for looking at the list on its own.
class TestPullDown : public CSPullDown {
public:
    static constexpr const char* kCellFile = "csb/debug/TestPullDownCell.csb";
    static constexpr const char* kMarkName = "Mark";

    static TestPullDown* create(std::vector<std::string> rows, int selected) {
        return engine::createObject<TestPullDown>(std::move(rows), selected);
    }
    bool init(std::vector<std::string> rows, int selected);
    using CSPullDown::init;

    void csbDataConvert(CSLoaderEx* cell, int index) override;
    int numberOfCells() override { return static_cast<int>(rows_.size()); }

private:
    std::vector<std::string> rows_;
};
