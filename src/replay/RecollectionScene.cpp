/*
 * Drives the replay menu: once the update check is over, it builds a list whose rows each lead to
 * another screen. Before leaving, a row sets RecollectionManager's side-story flag, which outlives
 * this scene. Story and side story go through StoryManager, while the others replace the scene
 * directly or through the shared utilities.
 */
#include "replay/RecollectionScene.h"

#include "core/HttpClientEx.h"
#include "engine/ui/TableCell.h"
#include "quest/StoryManager.h"
#include "replay/RecollectionBraveScene.h"
#include "replay/RecollectionEventScene.h"
#include "replay/RecollectionSceneLayer.h"
#include "replay/RecollectionSceneUtils.h"
#include "replay/TableRecollectionSelect.h"
#include "startup/DataManager.h"
#include "story/RecollectionManager.h"
#include "tutorial/TutorialService.h"
#include "ui/UISound.h"

bool RecollectionScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&RecollectionScene::sceneLoadStateStart);
    // The request goes out during init, and sceneLoadStateStart then reports whether the client is
    // still busy with it.
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

bool RecollectionScene::sceneLoadStateStart() { return RecollectionSceneUtils::isClientIdle(); }

void RecollectionScene::onEnter() {
    SceneBase::onEnter();
    // The layout, list and tutorial layer are added once; entering again with a layer present
    // changes nothing.
    if (layer_) return;
    layer_ = loadLayout(RecollectionSceneLayer::create(), RecollectionSceneUtils::heading(),
                        {{"return_button", [this](engine::Node*) { callbackReturnButton(); }}}, [this] { callbackReturnButton(); });
    if (!layer_) return;
    table_ = TableRecollectionSelect::create();
    scrollBar_ = RecollectionSceneUtils::addList(
        layer_->searchChild("frame"), table_, kTablePosition, kScrollBarOffset,
        [this](TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch) { callbackTableCell(table, cell, touch); });
    // Drops the pointer if the layout had no "frame" to hold the list, since addList then leaves
    // the table without a parent.
    table_ = RecollectionSceneUtils::placed(table_);
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand,
                                                        PHPDefine::kSub1TutorialRecollection);
}

void RecollectionScene::callbackReturnButton() { replaceScene(kLandScreen, {}, kTransitionAnimationLoading); }

void RecollectionScene::callbackTableCell(TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
    // A negative index must be refused before the cast to size_t, where -1 would turn into a huge
    // row number.
    if (!cell || cell->idx() < 0) return;
    const auto row = static_cast<size_t>(cell->idx());
    RecollectionManager* replay = RecollectionManager::getOrCreate();
    // The story map's two ways in differ only in the side-story flag.
    auto openStoryMap = [replay](bool sideStory) {
        UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
        replay->setSideStoryFlg(sideStory);
        StoryManager* story = StoryManager::getOrCreate();
        // The reset comes before the mode is set, so that it cannot undo it, and both come before
        // the story scene is opened.
        story->reset();
        story->_recollectionMode = true;
        story->replaceStoryScene();
    };
    switch (row) {
        case TableRecollectionSelect::kRowStory:
            openStoryMap(false);
            break;
        case TableRecollectionSelect::kRowEvent:
            UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
            // The flag is cleared here too, or a value of true from an earlier side-story visit
            // would carry over into the event replay.
            replay->setSideStoryFlg(false);
            replaceScene<RecollectionEventScene>(kTransitionAnimationLoading);
            break;
        case TableRecollectionSelect::kRowCharacterQuest:
            UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
            replay->setSideStoryFlg(false);
            RecollectionSceneUtils::replaceWithCharacterListReplay();
            break;
        case TableRecollectionSelect::kRowSideStory:
            openStoryMap(true);
            break;
        case TableRecollectionSelect::kRowBrave:
            // Locked, the row neither sounds nor leaves.
            if (!replay->isBraveRelease()) return;
            UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
            replay->setSideStoryFlg(false);
            replaceScene<RecollectionBraveScene>(kTransitionAnimationLoading);
            break;
        default:
            break;
    }
}
