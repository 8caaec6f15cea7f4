/*
 * Runs the menu that leads to the daily rankings and the recommended parties. It requests the
 * shared InformationData on entry, waits for the client, then builds the layout and turns off the
 * buttons whose lists are empty. The screens opened from here read that same data, so they start
 * without a request of their own.
 */
#include "land/InformationScene.h"

#include "engine/Sprite.h"
#include "land/CharacterRankingScene.h"
#include "land/DailyPartyScene.h"
#include "land/RankingTable.h"
#include "startup/InformationData.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"

bool InformationScene::init() {
    if (!SceneBase::init()) return false;
    // The result is not needed here: the screen goes through the wait state whether or not a
    // request was due.
    InformationData::getOrCreate()->callInfoInit();
    setSceneLoadState(&InformationScene::sceneLoadStateWait);
    return true;
}

bool InformationScene::sceneLoadStateWait() {
    return waitForClient(&InformationScene::sceneLoadStateLayout);
}

bool InformationScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = addLandLayout(kLayoutFile);
    if (!layout_) return true;
    layout_->setCommonButtonCallbackShortFromNameList({
        {"frame.chara_button",
         [this](engine::Node* sender) { callbackCharaRanking(sender, CharacterRankingScene::kRankingCharacter); }},
        {"frame.match_button",
         [this](engine::Node* sender) { callbackCharaRanking(sender, CharacterRankingScene::kRankingMatch); }},
        {"frame.party_button", [this](engine::Node* sender) { callbackParty(sender); }},
    });
    if (engine::Sprite* npc = engine::Sprite::create(kNpcImage)) {
        npc->setScale(kNpcScale);
        layout_->addChildCenter("npc_node", npc);
    }
    // Emptiness can only be judged after the wait, which is why these checks sit in the layout
    // state. The button is disabled rather than hidden, so the menu keeps its shape.
    if (RankingTable::rowsOf(CharacterRankingScene::kRankingCharacter).empty()) {
        layout_->setButtonEnable("frame.chara_button", false);
    }
    if (RankingTable::rowsOf(CharacterRankingScene::kRankingMatch).empty()) {
        layout_->setButtonEnable("frame.match_button", false);
    }
    if (InformationData::getOrCreate()->getRecommendedParties().empty()) {
        layout_->setButtonEnable("frame.party_button", false);
    }
    // Attached last, once the buttons exist and have their final state; a failed layout returns
    // earlier and gets no tutorial layer.
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand,
                                                        PHPDefine::kSub1TutorialInformation);
    return true;
}

void InformationScene::callbackCharaRanking(engine::Node*, int rankingType) {
    // createScene skips the fetching variant because the lists have been waited for by the time
    // the buttons exist.
    replaceScene(CharacterRankingScene::createScene(rankingType), kTransitionAnimationLoading);
}

void InformationScene::callbackParty(engine::Node*) { replaceScene<DailyPartyScene>(kTransitionAnimationLoading); }

void InformationScene::callbackReturn(engine::Node*) {
    replaceScene(LandScreenNames::kMain, {}, kTransitionAnimationLoading);
}
