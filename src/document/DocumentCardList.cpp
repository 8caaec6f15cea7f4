/*
 * Keeps two id lists: the ids of the whole card master, and the subset of the chosen kind that the
 * table shows. Each sort rebuilds the subset from the full list, so going from one kind to another
 * loses no card. Row indexes refer to the subset, both when a cell is filled and when a row is
 * touched. Filling writes the card's data first and settles the cover last.
 */
#include "document/DocumentCardList.h"

#include "core/SceneBase.h"
#include "data/ini/ItemUtils.h"
#include "data/master/CardMaster.h"
#include "document/DocumentUnknownMark.h"
#include "engine/Director.h"
#include "equipment/CardList.h"
#include "engine/MainThread.h"
#include "engine/Sprite.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSLoaderExListener.h"
#include "ui/LabelEx.h"

namespace {

constexpr const char* kKindTextPath = "CardFrame.KindFrame.KindText";

}  // namespace

bool DocumentCardList::init() {
    if (!CSTableView::init(kCellFile, kListSize, true)) return false;
    setAnchor({0.5f, 0.5f});
    setAnchorIgnoredForPosition(false);
    for (const auto& [id, row] : CardMaster::getOrCreate()->getValue()) allIds_.push_back(id);
    shownIds_ = allIds_;
    setTouchCallbackFuncForTableCell(TouchBase::ShortTouch, [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
        // A negative index is turned away before the cast, which would make a huge row number of
        // it.
        if (cell && cell->idx() >= 0) tableCellTouched(static_cast<size_t>(cell->idx()));
    });
    return true;
}

std::string DocumentCardList::kindCaption(int kind) { return CardList::getLabelName(kind); }

void DocumentCardList::sortList(int kind) {
    kind_ = kind;
    shownIds_.clear();
    for (int id : allIds_) {
        if (kind == 0 || CardMaster::getOrCreate()->getValueFromPrimaryKey(id)->kind() == kind) shownIds_.push_back(id);
    }
    reloadData();
    // The offset is set after the reload because its minimum depends on the new number of rows; it
    // brings the first row into view.
    setContentOffset({0, minContainerOffset().y});
}

void DocumentCardList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= shownIds_.size()) return;
    const int id = shownIds_[index];
    const CardMasterValueEx& card = *CardMaster::getOrCreate()->getValueFromPrimaryKey(id);
    layout->replaceSprite("CardFrame.CardBack.Illust", CardMaster::getOrCreate()->getImagePath(id, CardMaster::kImageTypePicture));
    layout->setLabelString("CardFrame.NameText", card.name());
    layout->setLabelString("CardFrame.StatusFrame.Text", card.status_short_comment());
    // A kind without a caption shows the layout's own text, also in a cell that showed a card of
    // another kind before.
    std::string caption = kindCaption(card.kind());
    auto* kindText = layout->searchChild<engine::ui::Text>(kKindTextPath);
    if (caption.empty() && kindText && layout->listener()) layout->listener()->loadedText(kindText, caption);
    if (kindText) kindText->setString(caption);

    engine::Node* frame = layout->searchChild("CardFrame");
    if (!frame) return;
    while (frame->childByTag(kCoverTag)) frame->removeChildByTag(kCoverTag);
    // The panel and the mark share one tag, which is why the removal above repeats until none is
    // left. An obtained card then needs only its frame colour set.
    if (ItemUtils::isItemGet(PHPDefine::kItemUtilKindCard, id)) {
        frame->setColor({255, 255, 255});
        return;
    }
    const engine::Size& size = frame->contentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    if (engine::Sprite* cover = engine::Sprite::create()) {
        const float scale = engine::Director::shared().contentScaleFactor();
        cover->setTextureRect(engine::Rect(0, 0, size.width * scale, size.height * scale));
        cover->setColor({0, 0, 0});
        cover->setPosition(centre);
        frame->addChild(cover, 0, kCoverTag);
    }
    // The mark is added after the panel at the same order, so it is drawn on top of it.
    if (LabelEx* mark = DocumentUnknownMark::createLabel(size.height)) {
        mark->setPosition(centre);
        frame->addChild(mark, 0, kCoverTag);
    }
}

void DocumentCardList::tableCellTouched(size_t index) {
    if (index >= shownIds_.size()) return;
    // The card is fixed here as kind, separator and id, so a sort that runs before the posted task
    // cannot change which detail opens.
    const std::string format = std::to_string(PHPDefine::kItemUtilKindCard) + ItemUtils::kFormatSeparator + std::to_string(shownIds_[index]);
    engine::Handle<DocumentCardList> self(this);
    engine::postToMainThread([self, format] { ItemUtils::pushDetailScene(format); });
}
