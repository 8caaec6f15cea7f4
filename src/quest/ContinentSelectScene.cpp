/*
 * Shows the continent layout under the common frame after putting StoryManager back to a plain
 * story state. No button of the layout is bound, so the work lies in init's reset and in the load
 * state, which checks for updates once the HTTP client is idle.
 */
#include "quest/ContinentSelectScene.h"

#include "core/HttpClientEx.h"
#include "quest/ContinentSelectSceneLayer.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "frame/HeaderEx.h"

bool ContinentSelectScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ContinentSelectScene::sceneLoadStateStart);
    StoryManager* story = StoryManager::getOrCreate();
    // The flags and the event id are cleared after the reset as well, so a player who comes from
    // the character quests or an event goes on in the normal story.
    story->reset();
    story->_characterQuestFlg = false;
    story->_evolutionQuestFlg = false;
    story->setEventId(0);
    // The screen is left through the frame's home menu only.
    layer_ = loadLayout(ContinentSelectSceneLayer::create(), HeaderEx::create(Header::kHeadingLevelGauge), {}, [] {});
    return true;

}

bool ContinentSelectScene::sceneLoadStateStart() {
    // Answers false while another request is running, so the update check never overlaps it.
    if (HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateBusy) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

void ContinentSelectScene::onEnter() {
    // What a clear released is not shown here: init has already reset it.
    (void)StoryManager::getOrCreate()->getReleaseKind();
    SceneBase::onEnter();
}

void ContinentSelectScene::update(float dt) { SceneBase::update(dt); }

bool ContinentSelectScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
