/*
 * Loads the layout of one card and fills it with the name, texts and illustration from the card's
 * master row. init stores the card id, and the later load step reads it. Leaving pops the scene.
 */
#include "equipment/CardDetailScene.h"

#include <fmt/format.h>

#include "data/master/CardMaster.h"
#include "ui/CSLoaderEx.h"

bool CardDetailScene::init(int cardId) {
    if (!SceneBase::init()) return false;
    cardId_ = cardId;
    setSceneLoadState(&CardDetailScene::sceneLoadStateLayerLoad);
    return true;
}

// Image number 12 gives "image/UI/icon/99_popup/card_12.png". CardList uses this for its cells
// too, so a change of the format reaches both screens.
std::string CardDetailScene::cardImagePath(int imageNo) { return fmt::format(kCardImageFormat, imageNo); }

bool CardDetailScene::sceneLoadStateLayerLoad() {
    layout_ = loadLayout(
        kFile, {},
        {
            {"ReturnButton", [this](engine::Node*) { callbackReturn(); }},
        },
        [this] { callbackReturn(); });
    if (!layout_) {
        setSceneLoadState(nullptr);
        return true;
    }
    const CardMasterValueEx& card = *CardMaster::getOrCreate()->getValueFromPrimaryKey(cardId_);
    layout_->setLabelString("NameFrame.Text", card.name());
    layout_->setLabelString("StatusFrame.Text", card.status_comment());
    layout_->setLabelString("StoryFrame.Text", card.comment());
    layout_->replaceSprite("CardBack.Illust", cardImagePath(card.image_no()));
    setSceneLoadState(nullptr);
    return true;
}

void CardDetailScene::callbackReturn() { popSwitchScene(kTransitionAnimationLoading); }
