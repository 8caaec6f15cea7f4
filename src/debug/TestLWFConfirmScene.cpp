/*
 * Creates all the animation views once, as children of the screen, and keeps pointers to them so
 * that the buttons can replay them. A press reaches the callback, which either starts a view
 * directly or goes through the character view for the esoteric and attack motions. The esoteric
 * sequence ties three views together: the character's motion triggers the cut-in, and later ends
 * the cut-in's background. Each pointer stays null if its view could not be made, so it is checked
 * before use.
 */
#include "debug/TestLWFConfirmScene.h"

#include <string>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/MatchStartLWF.h"
#include "debug/DebugMenus.h"
#include "engine/ImageMenuItem.h"
#include "engine/Menu.h"
#include "engine/RandomSource.h"
#include "engine/Sprite.h"
#include "ui/CharaView.h"
#include "ui/EngineUtils.h"

namespace {

// In tag order, which is the layout's: five in the first column, then three in the second.
const std::vector<DebugMenus::MenuEntry> kButtons = {
    {TestLWFConfirmScene::kTagMatchStart, "対戦開始"},      {TestLWFConfirmScene::kTagEsoteric, "奥義発動"},
    {TestLWFConfirmScene::kTagBattleCount, "バトル数"},     {TestLWFConfirmScene::kTagBattleCount2, "バトル数2"},
    {TestLWFConfirmScene::kTagBareHandMotion, "素手モーション"}, {TestLWFConfirmScene::kTagLrMotion1, "LRモーション1"},
    {TestLWFConfirmScene::kTagLrMotion2, "LRモーション2"}, {TestLWFConfirmScene::kTagLrMotion3, "LRモーション3"},
};
constexpr size_t kFirstColumnCount = 5;
constexpr float kButtonGap = 10;

}  // namespace

TestLWFConfirmScene* TestLWFConfirmScene::create() { return engine::createObject<TestLWFConfirmScene>(); }

// Past the base's own init nothing here is fatal: a part that cannot be created is left out and
// its button then does nothing, so the other animations can still be viewed.
bool TestLWFConfirmScene::init() {
    if (!SceneBase::init()) return false;
    const engine::Size visible = getVisibleSize();
    const engine::Vec2 centre{visible.width / 2, visible.height / 2};
    if (engine::Sprite* background = engine::Sprite::create("image/bg/default/1.png")) {
        background->setPosition(centre);
        addChild(background);
    }
    charaView_ = CharaView::create(kCharacterId, 1, false);
    if (charaView_) {
        charaView_->setPosition(0.75f * visible.width, charaView_->contentSize().height / 2);
        addChild(charaView_);
    }
    if (engine::Menu* menu = DebugMenus::createColumnMenu(kButtons, kFirstColumnCount, kButtonGap, visible,
                                                                [this](engine::MenuItem* pressed) { callback(pressed); })) {
        addChild(menu);
    }
    matchStart_ = MatchStartLWF::create({1, 2, 3}, "プレイヤー名前", {5001, 5002, 5003, 5004, 5005}, "敵名前");
    if (matchStart_) addChild(matchStart_);
    cutInBackground_ = EsotericCutInBgLWF::create();
    if (cutInBackground_) {
        cutInBackground_->setPosition(centre);
        addChild(cutInBackground_);
    }
    cutIn_ = EsotericCutInLWF::create();
    if (cutIn_) {
        cutIn_->setPosition(centre);
        addChild(cutIn_);
    }
    battleCount_ = BattleCountLWF::create();
    if (battleCount_) {
        battleCount_->setPosition(centre);
        addChild(battleCount_);
    }
    scheduleUpdate();
    // The single load state returns true on its first call, since init has already built
    // everything.
    setSceneLoadState(&TestLWFConfirmScene::sceneLoadEnd);
    return true;
}

void TestLWFConfirmScene::update(float) {}

bool TestLWFConfirmScene::sceneLoadEnd() { return true; }

void TestLWFConfirmScene::callback(engine::MenuItem* item) {
    if (!item) return;
    switch (item->tag()) {
        case kTagMatchStart:
            // The null argument stands where a callback could go; the viewer has nothing to do
            // after the animation.
            if (matchStart_) matchStart_->start(nullptr);
            break;
        case kTagEsoteric:
            startEsoteric();
            break;
        case kTagBattleCount:
            // The counter shows the digits it is given, a current wave past the total too.
            if (battleCount_) battleCount_->start(9, 7, nullptr);
            break;
        case kTagBattleCount2:
            if (battleCount_) battleCount_->start(5, 4, nullptr);
            break;
        case kTagBareHandMotion:
            // The argument is the equipment kind, which does not follow the button numbers: bare
            // hands pass 0, LR motion 1 passes 2, LR motion 2 passes 1 and LR motion 3 passes 3.
            playAttackMotion(0);
            break;
        case kTagLrMotion1:
            playAttackMotion(2);
            break;
        case kTagLrMotion2:
            playAttackMotion(1);
            break;
        case kTagLrMotion3:
            playAttackMotion(3);
            break;
        default:
            break;
    }
}

void TestLWFConfirmScene::startEsoteric() {
    if (!charaView_) return;
    // Both callbacks run later, at moments the character view decides, so they look at the members
    // again instead of relying on checks made at the press. The first starts the cut-in over its
    // background with fixed texts, the second lets the background run its ending.
    charaView_->esotericStart(
        1,
        [this] {
            if (cutIn_) {
                cutIn_->start(0, BattleBase::kSideTypeEnemy, cutInBackground_, "奥義名", "オウギメイ", 2, 2, 2, 2);
            }
        },
        [this] {
            if (cutInBackground_) cutInBackground_->runEnd();
        });
}

void TestLWFConfirmScene::playAttackMotion(int equipmentKind) {
    if (!charaView_) return;
    // Drawn anew at each press, so the same button can show a different variant of its motion the
    // next time.
    const int variant = static_cast<int>(engine::RandomSource::shared().uniformInt(1, 3));
    charaView_->gotoAndPlayMovieAttack(equipmentKind, variant, nullptr, nullptr, nullptr, nullptr, nullptr);
}
