// The help archive (help.zip, a download) as the help viewer reads it: the index into the list's
// rows, then the pages of the first rows as taps would open them.
#include <deque>
#include <vector>

#include "engine/ZipReader.h"
#include "social/HelpIndex.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& environment = fuzz::FuzzEnvironment::shared();
    const std::string path = environment.write("help.zip", data, size);
    engine::ZipReader archive;
    std::vector<uint8_t> bytes;
    std::string index;
    if (archive.open(path) && archive.read(HelpIndex::kIndexEntry, bytes, HelpIndex::kMaxEntrySize)) {
        index.assign(bytes.begin(), bytes.end());
    }
    std::deque<HelpIndex::Row> rows;
    if (!HelpIndex::read(index, rows)) return 0;
    // A player opens pages one at a time; a few stand for all of them.
    constexpr int kPagesRead = 16;
    int read = 0;
    for (const HelpIndex::Row& row : rows) {
        if (row.page == 0) continue;
        (void)archive.read(HelpIndex::pageEntryName(row.category, row.page), bytes, HelpIndex::kMaxEntrySize);
        if (++read == kPagesRead) break;
    }
    return 0;
}
