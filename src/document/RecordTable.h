#pragma once

#include <string>
#include <vector>

#include "document/PlayRecordData.h"
#include "ui/ListViewEx.h"

class CSLoaderEx;

// The play record's list, built once: a caption node before each section and a value node per
// row, numbers with thousands separators.
class RecordTable : public ListViewEx {
public:
    static constexpr engine::Size kViewSize{401, 223};
    static constexpr const char* kTitleFile = "csb/land/LandRecordTitleLayer.csb";
    static constexpr const char* kItemFile = "csb/land/LandRecordItemLayer.csb";

    // One line of the list: a caption (no value) or a row's name and value text.
    struct Line {
        bool caption = false;
        std::string name;
        std::string data;
    };

    static RecordTable* create(const PlayRecordData& data) { return engine::createObject<RecordTable>(data); }
    bool init(const PlayRecordData& data);
    using ListViewEx::init;
    RecordTable() = default;

    // The lines of the record in the list's order.
    static std::vector<Line> linesOf(const PlayRecordData& data);

    const std::vector<Line>& getLines() const { return lines_; }
    // The node of each line, in order.
    const std::vector<CSLoaderEx*>& getNodes() const { return nodes_; }

private:
    std::vector<Line> lines_;
    std::vector<CSLoaderEx*> nodes_;  // children of the holder
};
