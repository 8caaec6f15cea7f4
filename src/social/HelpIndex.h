#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

// The help archive's index ("help/index.json") as the help list's rows: an object whose members
// are the categories in document order, each with its "name" and the titles of its pages under
// "cate". The archive is a download, so the index is read with the engine's bounded reader.
class HelpIndex {
public:
    static constexpr const char* kIndexEntry = "help/index.json";
    // No entry of the archive may cost more than this to read.
    static constexpr uint64_t kMaxEntrySize = 1024 * 1024;

    // One row of the list. Categories and pages keep their whole numbers, so that category 256
    // reads its own pages and not those of another category.
    struct Row {
        int category = 0;
        int page = 0;  // 0: the category's own row
        std::string title;
        bool visible = false;
        bool expanded = false;
    };

    // The rows of `text`: a category row (shown) and then its page rows (hidden) per member.
    // False, and no rows, when the text is not one JSON object within the reader's limits.
    static bool read(std::string_view text, std::deque<Row>& rows);
    // The page's file name in the archive.
    static std::string pageEntryName(int category, int page);
};
