/*
 * Fills the replay menu's fixed rows and draws them. The brave row's lock is read once in init, so
 * a release after that shows only when the table is built anew.
 */
#include "replay/TableRecollectionSelect.h"

#include "story/RecollectionManager.h"
#include "story/TableRecollectionConversationBase.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

bool TableRecollectionSelect::init() {
    // The order must match the Row enum, because rows are addressed by index.
    rows_ = {TableData("ストーリー", false), TableData("イベント", false), TableData("キャラクエ", false),
             TableData("外伝", false), TableData("勇者", !RecollectionManager::getOrCreate()->isBraveRelease())};
    cellCount_ = rows_.size();
    return CSTableView::init(kCellFile, kViewSize);
}

void TableRecollectionSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= rows_.size()) return;
    layout->replaceImage("background", kBackgroundImage);
    // These texts belong to the shared cell layout; the menu uses text1 alone.
    layout->setVisibleFromNameList({"background.text2", "background.text3", "background.text4"}, false, false);
    layout->setLabelColor("background.text1", engine::Color4{0, 0, 0, 255});
    if (rows_[index].locked()) {
        layout->setLabelString("background.text1", kLockedText);
        TableRecollectionConversationBase::tintBackground(layout, EngineUtils::kGrayScale);
    } else {
        layout->setLabelString("background.text1", rows_[index].text());
        // White undoes the grey tint if the same layout showed a locked row before.
        TableRecollectionConversationBase::tintBackground(layout, engine::Color3{255, 255, 255});
    }
}
