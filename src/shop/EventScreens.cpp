/*
 * Registers a maker under each event screen's name, so that SceneFactory can build the screen from
 * a name and its arguments. A maker whose number argument can't be read returns null and no scene
 * is made. The screens of one event share the period set in EventManager: their maker changes it
 * first and builds the scene after, while the entrance and the plans leave it alone.
 */
#include "shop/EventScreens.h"

#include "core/SceneFactory.h"
#include "quest/EventManager.h"
#include "shop/EventEntranceScene.h"
#include "shop/EventMissionScene.h"
#include "shop/EventPlansScene.h"
#include "shop/EventPointChangeScene.h"
#include "shop/EventPointRewardScene.h"
#include "shop/EventQuestSelectScene.h"

namespace {

// A screen of the entered event; "id", when given, enters that period first.
template <class T>
void setEventMaker(const char* name) {
    SceneFactory::setMaker(
        name,
        [](const SceneArgs& args) -> engine::Scene* {
            int id = 0;
            bool given = false;
            // An absent id passes and keeps the current period, but a given 0 or -1 is refused
            // before EventManager is touched.
            if (!SceneFactory::readInt(args, "id", id, given) || (given && id <= 0)) return nullptr;
            // Has to come before makeScene, so that the scene is already set up within this
            // period.
            if (given) EventManager::getOrCreate()->init(id);
            return SceneBase::makeScene<T>();
        },
        {"id"});
}

}  // namespace

void installEventScreens() {
    SceneFactory::setMaker(
        EventEntranceScene::kScreenName,
        [](const SceneArgs& args) -> engine::Scene* {
            // Stays in force when "return" is left out.
            int kind = EventEntranceScene::kReturnKindHome;
            bool given = false;
            if (!SceneFactory::readInt(args, "return", kind, given)) return nullptr;
            return EventEntranceScene::createScene(kind);
        },
        {"return"});
    SceneFactory::setMaker(EventPlansScene::kScreenName, SceneBase::maker<EventPlansScene>());
    setEventMaker<EventQuestSelectScene>(EventQuestSelectScene::kScreenName);
    setEventMaker<EventMissionScene>(EventMissionScene::kScreenName);
    setEventMaker<EventPointChangeScene>(EventPointChangeScene::kScreenName);
    setEventMaker<EventPointRewardScene>(EventPointRewardScene::kScreenName);
}
