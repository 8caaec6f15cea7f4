/*
 * Draws the word collection from a copy of the master table taken in init(). The table view asks
 * for the number of rows, then has csbDataConvert() fill each row's three frames from that copy.
 * Only ownership is looked up at drawing time, so a redraw shows the current state of the user's
 * words.
 */
#include "room/ChaosWordList.h"

#include <string>

#include "data/master/ChaosWordMaster.h"
#include "data/user/UserChaosWord.h"
#include "ui/CSLoaderEx.h"

bool ChaosWordList::init() {
    // The list is view-only and the words do not change while it shows: read them once.
    ChaosWordMaster::getOrCreate()->getValueToVector(words_);
    return CSTableView::init(kCellFile, kViewSize, true);
}

// Integer division: 7 words give 7 / 3 + 1 = 3 rows, the last with one word. An empty table still
// gives one row, with its three frames hidden.
size_t ChaosWordList::numberOfCellsInTableView(engine::ui::TableView*) { return words_.size() / kWordsPerRow + 1; }

void ChaosWordList::csbDataConvert(CSLoaderEx* layout, size_t row) {
    if (!layout) return;
    const UserChaosWord* owned = UserChaosWord::getOrCreate();
    for (size_t k = 1; k <= kWordsPerRow; ++k) {
        // Frames count from 1, words from 0: row 2, frame 1 is word 3 * 2 + 1 - 1 = 6.
        const size_t index = kWordsPerRow * row + k - 1;
        const std::string frame = "frame" + std::to_string(k);
        const std::string name = frame + ".name";
        const std::string mask = frame + ".mask";
        if (index >= words_.size()) {
            layout->setVisibleFromNameList({frame}, false, false);
            continue;
        }
        const ChaosWordMasterValueEx& word = words_[index];
        const bool have = owned->isHave(word.chaos_word_id());
        // Name and mask are both set outright, one hidden and the other shown, so the result does
        // not depend on what this layout showed before.
        layout->setVisibleFromNameList({have ? mask : name}, false, false);
        if (have) layout->setLabelString(name, word.word());
        layout->setVisibleFromNameList({frame, have ? name : mask}, true, false);
    }
}
