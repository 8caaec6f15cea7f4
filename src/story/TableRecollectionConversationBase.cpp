/*
 * Shows conversation titles in a table and replays the one that is tapped. The tap handler turns
 * the cell into a row, startConversation checks the row and plays the sound, and pushConversation
 * builds the conversation scene and puts it over the current one. The callback set on that scene's
 * screen pops it at the end.
 */
#include "story/TableRecollectionConversationBase.h"

#include "core/SceneBase.h"
#include "data/master/ConversationMaster.h"
#include "engine/Scene.h"
#include "engine/ui/TableCell.h"
#include "story/ConversationScene.h"
#include "ui/CSLoaderEx.h"
#include "ui/UISound.h"

bool TableRecollectionConversationBase::init(const std::vector<int>& conversationIds) {
    conversationIds_ = conversationIds;
    if (!CSTableView::init(kCellFile, kViewSize)) return false;
    setTouchCallbackFuncForTableCell(ShortTouch, [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
        // A negative index would become a huge number in the cast to size_t, so it is stopped
        // first.
        if (cell && cell->idx() >= 0) startConversation(static_cast<size_t>(cell->idx()));
    });
    return true;
}

void TableRecollectionConversationBase::startConversation(size_t row) {
    if (row >= conversationIds_.size()) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    pushConversation(conversationIds_[row]);
}

bool TableRecollectionConversationBase::pushConversation(int conversationId) {
    // Tested before createScene, because creating the scene already sends the script request.
    if (!SceneBase::_sceneReplaceScene) return false;
    // No callback is passed yet: it needs the pointer to the screen, which exists only after this
    // call.
    engine::Scene* scene = ConversationScene::createScene(conversationId, nullptr);
    // createScene can return a scene without a screen, so a non-null scene alone does not prove
    // success.
    auto* screen = scene ? dynamic_cast<ConversationScene*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    // Without its screen the request could not be sent, and the scene would show nothing.
    if (!screen) return false;
    // The screen owns the callback, so it may name itself.
    screen->setEndCallback([screen] { screen->popScene(); });
    SceneBase::pushScene(scene);
    return true;
}

void TableRecollectionConversationBase::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= conversationIds_.size()) return;
    // Only the first text of the shared cell layout is used here, so the other three are hidden.
    layout->setVisibleFromNameList({"background.text2", "background.text3", "background.text4"}, false, false);
    layout->setLabelString("background.text1",
                           ConversationMaster::getOrCreate()->getValueFromPrimaryKey(conversationIds_[index])->title());
    layout->replaceImage("background", backgroundImage());
}

void TableRecollectionConversationBase::tintBackground(CSLoaderEx* layout, const engine::Color3& color) {
    // A null layout or one without this child is left alone, so callers need no check of their
    // own.
    engine::Node* background = layout ? layout->searchChild("background") : nullptr;
    if (!background) return;
    // The image widget draws through a child of its own, which takes the colour only this way.
    background->setCascadeColor(true);
    background->setColor(color);
}
