/*
 * Puts a menu of test entries over a blue screen and sends every press through one callback, which
 * chooses by the item's tag. Two entries switch to a viewer screen, two start the debug enemy
 * battle and one connects the socket without leaving the screen. A tag must therefore appear both
 * in the item list and in the switch, or its button does nothing.
 */
#include "debug/TestBattleScene.h"

#include <string>
#include <vector>

#include "battle/rules/BattleManager.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "core/QfnSocketIO.h"
#include "data/master/MainteDataManager.h"
#include "debug/BishamonTestScene.h"
#include "debug/TestLWFConfirmScene.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

namespace {

// In tag order, which is the layout's: four in the first column, then the second.
const std::vector<DebugMenus::MenuEntry> kItems = {
    {TestBattleScene::kTagLwf, "LWF確認用"},
    {TestBattleScene::kTagEnemyBattle, "エネミー戦"},
    {TestBattleScene::kTagBishamon, "BISHAMON"},
    {TestBattleScene::kTagEnemyBattleFromStart, "エネミー戦(最初から)"},
    {TestBattleScene::kTagSocketTest, "ソケットテスト"},
};
constexpr size_t kFirstColumnCount = 4;
constexpr float kItemGap = 20;

}  // namespace

TestBattleScene* TestBattleScene::create() { return engine::createObject<TestBattleScene>(); }

bool TestBattleScene::init() {
    if (!SceneBase::init()) return false;
    const engine::Size visible = getVisibleSize();
    if (engine::ColorLayer* blue = engine::ColorLayer::create({0, 0, 255, 255}, visible.width, visible.height)) {
        addChild(blue);
    }
    engine::Menu* menu = DebugMenus::createColumnMenu(kItems, kFirstColumnCount, kItemGap, visible,
                                          [this](engine::MenuItem* pressed) { callback(pressed); });
    // Only the menu is required: without it the screen fails to initialise, while a missing
    // backdrop or number is skipped.
    if (!menu) return false;
    addChild(menu, 0, kMenuTag);
    if (engine::Label* number = engine::Label::createBitmap("fonts/font_base_header_number06.fnt", "45")) {
        number->setPosition(0.75f * visible.width, 0.5f * visible.height);
        addChild(number);
    }
    MainteDataManager::getOrCreate()->request();
    return true;
}

void TestBattleScene::callback(engine::MenuItem* item) {
    if (!item) return;
    switch (item->tag()) {
        case kTagLwf:
            switchTo(inPlainScene(TestLWFConfirmScene::create()), kTransitionAnimationLoading);
            break;
        case kTagBishamon:
            switchTo(inPlainScene(BishamonTestScene::create()), kTransitionAnimationLoading);
            break;
        case kTagEnemyBattleFromStart:
            // Must run before the battle starts, as it removes the suspended battle's file; the
            // plain enemy battle entry leaves that file in place, and this call is the whole
            // difference between the two.
            EnemyBattleManager::removeSuspendedDataFile();
            startEnemyBattle();
            break;
        case kTagEnemyBattle:
            startEnemyBattle();
            break;
        case kTagSocketTest:
            // The connection stays in the socket manager; a second press finds it open.
            QfnSocketIO::getOrCreate()->connect(kSocketPath, [](QfnSocketIOClient*) {});
            break;
        default:
            break;
    }
}

void TestBattleScene::startEnemyBattle() {
    // Set before the load scene is made, because that scene looks for the flag. Nothing in this
    // class resets it.
    BattleManager::getOrCreate()->setIsBattleDebug(true);
    switchTo(SceneBase::makeScene<BattleEnemyLoadScene>(), kTransitionAnimationLoading);
}
