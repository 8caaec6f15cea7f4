/*
 * Holds the steps the replay screens share: the idle test for loading, the header, placing a list
 * with its scroll bar, the empty notice and the jump to the character list. It keeps no state;
 * nodes it adds belong to the frame passed in.
 */
#include "replay/RecollectionSceneUtils.h"

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "engine/Sprite.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

bool RecollectionSceneUtils::isClientIdle() {
    // Anything but busy counts as idle, so true says that the wait is over, not that the request
    // succeeded.
    return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy;
}

SceneBase::Heading RecollectionSceneUtils::heading() { return {HeaderEx::create(Header::kHeadingLand), kHeaderZ}; }

ScrollBar* RecollectionSceneUtils::addList(engine::Node* frame, TableViewEx* table, const engine::Vec2& position,
                                           const engine::Vec2& barOffset, TableViewEx::CellCallback onTap) {
    if (!frame || !table) return nullptr;
    table->setPosition(position);
    if (onTap) table->setTouchCallbackFuncForTableCell(TouchBase::ShortTouch, std::move(onTap));
    frame->addChild(table);
    // The table is already in the frame at this point, so a null result does not mean the list is
    // missing; placed() tells that from its parent.
    ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, false, 0);
    if (!bar) return nullptr;
    // The offset is added to the bar's own position: {0, 5} moves it up by 5.
    bar->setPosition(bar->position() + barOffset);
    frame->addChild(bar);
    return bar;
}

void RecollectionSceneUtils::addEmptyNotice(engine::Node* frame) {
    engine::Sprite* notice = engine::Sprite::create(kEmptyNoticeImage);
    if (!frame || !notice) return;
    const engine::Size& size = frame->contentSize();
    notice->setPosition(size.width / 2, size.height / 2);
    notice->setName(kEmptyNoticeName);
    frame->addChild(notice);
}

void RecollectionSceneUtils::replaceWithCharacterListReplay() {
    SceneBase::replaceScene(kCharaListScreen,
                            {{"mode", engine::Value(kCharaListReplayMode)}, {"limit", engine::Value(0)}},
                            kTransitionAnimationLoading);
}
