#include "quest/ContinentSelectScene.h"

#include "core/HttpClientEx.h"
#include "quest/ContinentSelectSceneLayer.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "ui/frame/HeaderEx.h"

engine::Scene* ContinentSelectScene::createScene() {
    ContinentSelectScene* screen = create();
    engine::Scene* scene = screen ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

bool ContinentSelectScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ContinentSelectScene::sceneLoadStateStart);
    StoryManager* story = StoryManager::getOrCreate();
    story->reset();
    story->_characterQuestFlg = false;
    story->_evolutionQuestFlg = false;
    story->setEventId(0);
    layer_ = ContinentSelectSceneLayer::create();
    if (layer_) addChild(layer_);
    if (HeaderEx* frame = HeaderEx::create(Header::kHeadingLevelGauge, HeaderEx::kMenuTypeDimAndFooter, true)) {
        addChild(frame);
    }
    // The screen is left through the frame's home menu only.
    _escapeKeyCallback = [] {};
    return true;
}

bool ContinentSelectScene::sceneLoadStateStart() {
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
