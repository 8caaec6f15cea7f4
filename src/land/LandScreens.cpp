/*
 * Fills the scene factory with one maker per land screen, so that screens can be opened by name.
 * Plain screens use the stock maker, while the map and the ranking read an integer argument first
 * and yield null when it is unusable. The ranking and the daily party go through
 * createSceneFetching instead of the stock maker.
 */
#include "land/LandScreens.h"

#include "core/SceneFactory.h"
#include "land/CharacterRankingScene.h"
#include "land/DailyPartyScene.h"
#include "land/InformationScene.h"
#include "land/LandArenaScene.h"
#include "land/LandCastleScene.h"
#include "land/LandMainScene.h"
#include "land/LandMiniGameScene.h"

void installLandScreens() {
    // "facility": the map focused on that facility, playing its opening or construction.
    SceneFactory::setMaker(
        LandMainScene::kScreenName,
        [](const SceneArgs& args) -> engine::Scene* {
            int facility = 0;
            bool given = false;
            // Two outcomes are kept apart here: a false result rejects the whole request, while a
            // successful read with given still false means the argument was absent and the plain
            // map is made.
            if (!SceneFactory::readInt(args, "facility", facility, given)) return nullptr;
            if (!given) return SceneBase::makeScene<LandMainScene>();
            // Both ends of the range are valid facilities; a number outside it gives null rather
            // than a map without focus.
            return facility >= LandMainScene::kCastle && facility <= LandMainScene::kShortening
                       ? LandMainScene::createScene(facility)
                       : nullptr;
        },
        {"facility"});
    SceneFactory::setMaker(LandCastleScene::kScreenName, SceneBase::maker<LandCastleScene>());
    SceneFactory::setMaker(LandArenaScene::kScreenName, SceneBase::maker<LandArenaScene>());
    SceneFactory::setMaker(InformationScene::kScreenName, SceneBase::maker<InformationScene>());
    // "type": 0 the character ranking, 1 the arena's.
    SceneFactory::setMaker(
        CharacterRankingScene::kScreenName,
        [](const SceneArgs& args) -> engine::Scene* {
            // The preset value is what an absent "type" leaves in place, so opening the screen
            // without arguments shows the character ranking.
            int type = CharacterRankingScene::kRankingCharacter;
            bool given = false;
            if (!SceneFactory::readInt(args, "type", type, given)) return nullptr;
            if (type != CharacterRankingScene::kRankingCharacter && type != CharacterRankingScene::kRankingMatch) {
                return nullptr;
            }
            return CharacterRankingScene::createSceneFetching(type);
        },
        {"type"});
    SceneFactory::setMaker(DailyPartyScene::kScreenName, [](const SceneArgs&) { return DailyPartyScene::createSceneFetching(); });
    SceneFactory::setMaker(LandMiniGameScene::kScreenName, SceneBase::maker<LandMiniGameScene>());
}
