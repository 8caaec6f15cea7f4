#include "replay/RecollectionSceneUtils.h"

#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "engine/Sprite.h"
#include "ui/ScrollBar.h"
#include "ui/frame/HeaderEx.h"

bool RecollectionSceneUtils::isClientIdle() {
    return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy;
}

void RecollectionSceneUtils::addHeader(SceneBase* screen) {
    if (HeaderEx* header = HeaderEx::create(Header::kHeadingLand, HeaderEx::kMenuTypeDimAndFooter, true)) {
        screen->addChild(header, kHeaderZ);
    }
}

ScrollBar* RecollectionSceneUtils::addScrollBar(engine::Node* parent, engine::ui::TableView* table,
                                                const engine::Vec2& offset) {
    ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, false, 0);
    if (!bar) return nullptr;
    bar->setPosition(bar->position() + offset);
    parent->addChild(bar);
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
