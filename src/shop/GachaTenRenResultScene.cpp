/*
 * Lists the characters of the last ten-draw as tappable icons. The load step reads the result from
 * the user's row, builds the layout, binds the shared end buttons and fills one slot per
 * character; a tap hands the character's list position to the full result screen.
 */
#include "shop/GachaTenRenResultScene.h"

#include <cstdio>

#include "data/user/UserGacha.h"
#include "shop/GachaResultList.h"
#include "shop/GachaResultScene.h"
#include "shop/GachaTenRenResultButton.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/TouchUtils.h"
#include "frame/HeaderEx.h"

bool GachaTenRenResultScene::init(int gachaId) {
    if (!GachaTenRenSceneBase::init()) return false;
    gachaId_ = gachaId;
    setSceneLoadState(&GachaTenRenResultScene::sceneLoadStateLayerLoad);
    return true;
}

bool GachaTenRenResultScene::sceneLoadStateLayerLoad() {
    setSceneLoadState(nullptr);
    const auto results = GachaResultList::read(UserGacha::getOrCreate()->getValueFromPrimaryKey(gachaId_)->last_character_list());
    if (!results) {
        // Only noted here: the way out to the main screen is taken in
        // onEnterTransitionDidFinish(), once the transition is over.
        unreadable_ = true;
        return true;
    }
    HeaderEx* header = HeaderEx::create(Header::kHeadingSummons, HeaderEx::kMenuTypeDimAndFooter, false);
    layout_ = loadLayout(kFile, header, {}, nullptr);
    if (!layout_) return true;
    header_ = header;

    // Must run before applyRules(), since it fills entry() and gachaRow().
    loadDraw();
    bindEndButtons(layout_);
    GachaTenRenResultButton::applyRules(layout_, entry(), gachaRow());

    for (size_t i = 0; i < results->size() && i < static_cast<size_t>(kIconMax); ++i) {
        CharaIconSprite* icon = CharaIconSprite::create(GachaResultList::intOf((*results)[i], "character_id"), false, 0);
        // The slot name comes from i, so an icon that fails leaves its own slot empty and the
        // others keep their places.
        if (!icon) continue;
        char slot[32];
        // Slots count from 01: index 0 gives "Frame.IconNode01", index 9 "Frame.IconNode10".
        std::snprintf(slot, sizeof slot, "Frame.IconNode%02zu", i + 1);
        icon->setAnchor({0.5f, 0.5f});
        layout_->addChildCenter(slot, icon);
        std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(icon, true);
        // This is the position in the drawn list, which can differ from the one in icons_ after a
        // failed icon.
        const int index = static_cast<int>(i);
        touch->setTouchCallbackFunc(TouchBase::ShortTouch,
                                    [this, index](engine::Node* sender) { callbackDetail(sender, index); });
        iconTouches_.push_back(std::move(touch));
        icons_.push_back(icon);
    }
    return true;
}

void GachaTenRenResultScene::onEnterTransitionDidFinish() {
    GachaTenRenSceneBase::onEnterTransitionDidFinish();
    if (unreadable_) GachaResultList::openMainScreen();
}

void GachaTenRenResultScene::callbackDetail(engine::Node*, int index) {
    replaceScene(GachaResultScene::createScene(gachaId_, index, true), kTransitionAnimationLoading);
}
