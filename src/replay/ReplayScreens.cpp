#include "replay/ReplayScreens.h"

#include "core/SceneFactory.h"
#include "quest/StoryManager.h"
#include "replay/RecollectionBraveScene.h"
#include "replay/RecollectionCharacterQuestScene.h"
#include "replay/RecollectionEventScene.h"
#include "replay/RecollectionScene.h"
#include "replay/RecollectionStageSelectScene.h"
#include "story/RecollectionManager.h"

namespace {

// The stage list's name as the area map (AreaSelectScene) asks for it.
constexpr const char* kAreaMapStageSelectName = "recollection-stage-select";

}  // namespace

void installReplayScreens() {
    SceneFactory::setMaker(SceneFactory::kRecollection, SceneBase::maker<RecollectionScene>());
    SceneFactory::setMaker("recollection-event", SceneBase::maker<RecollectionEventScene>());
    SceneFactory::setMaker("recollection-brave", SceneBase::maker<RecollectionBraveScene>());
    auto stageSelect = [](const SceneArgs& args) -> engine::Scene* {
        int area = 0;
        int side = 0;
        bool hasArea = false;
        bool hasSide = false;
        if (!SceneFactory::readInt(args, "area", area, hasArea) || !SceneFactory::readInt(args, "side", side, hasSide)) {
            return nullptr;
        }
        if (hasArea && area <= 0) return nullptr;
        // Given an area, the screen stands where the area map in recollection mode leaves it.
        if (hasArea) {
            StoryManager* story = StoryManager::getOrCreate();
            story->setAreaId(area);
            story->_recollectionMode = true;
        }
        if (hasSide) RecollectionManager::getOrCreate()->setSideStoryFlg(side != 0);
        return SceneBase::makeScene<RecollectionStageSelectScene>();
    };
    SceneFactory::setMaker(SceneFactory::kRecollectionStageSelect, stageSelect, {"area", "side"});
    // The area map in recollection mode names the screen so (after setting the quest state's area).
    SceneFactory::setMaker(kAreaMapStageSelectName, stageSelect, {"area", "side"});
    SceneFactory::setMaker(
        "recollection-chara",
        [](const SceneArgs& args) -> engine::Scene* {
            int id = 0;
            bool hasId = false;
            if (!SceneFactory::readInt(args, "id", id, hasId) || (hasId && id <= 0)) return nullptr;
            if (hasId) RecollectionManager::getOrCreate()->setCharacterQuestCharacterId(id);
            return SceneBase::makeScene<RecollectionCharacterQuestScene>();
        },
        {"id"});
}
