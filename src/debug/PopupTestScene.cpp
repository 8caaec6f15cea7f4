/*
 * Puts one popup, chosen by name, on a plain backdrop with sample content so that it can be looked
 * at by itself. createScene() refuses unknown names, init() keeps the name and argument, and the
 * first onEnter() has makePopup() build and open the popup. Names starting with "battle-" go on to
 * makeBattlePopup(), which gets its popups from SceneFactory. In both builders null stands for
 * failure, and onEnter() turns it into a log warning. A new popup needs its name in popupNames()
 * and a branch in one of the builders.
 */
#include "debug/PopupTestScene.h"

#include <algorithm>

#include "battle/rules/CharacterStatus.h"
#include "battle/view/BattleViewScreens.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuOption.h"
#include "battle/view/PopupBattleMenuRetire.h"
#include "battle/view/PopupBattleStatus.h"
#include "core/SceneFactory.h"

#include "debug/TestPullDown.h"
#include "debug/TestSortPopUp.h"
#include "engine/Log.h"
#include "ui/EngineUtils.h"
#include "ui/FlashRewardBase.h"
#include "popup/CharaOverPopup.h"
#include "popup/ConfirmGameEndPopup.h"
#include "popup/FriendBattleResultApplyLayer.h"
#include "popup/HealActPtPopup.h"
#include "popup/LevelMaxPopup.h"
#include "popup/PopUpAvatarMax.h"
#include "popup/PopUpEquipmentMax.h"
#include "popup/ReceivedListPopup.h"
#include "popup/StoryResumePopup.h"

const std::vector<std::string>& PopupTestScene::popupNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = {
        "sort",     "pull-down",    "chara-over",    "avatar-max", "equipment-max", "level-max",
        "game-end", "story-resume", "received-list", "heal-actpt", "reward",        "friend-apply",
        BattleViewScreens::kBattleMenu, BattleViewScreens::kBattleMenuRetire, BattleViewScreens::kBattleMenuOption,
        BattleViewScreens::kBattleStatus};
    return names;
}

bool PopupTestScene::isPopupName(const std::string& popup) {
    const std::vector<std::string>& names = popupNames();
    return std::find(names.begin(), names.end(), popup) != names.end();
}

engine::Scene* PopupTestScene::createScene(const std::string& popup, int argument) {
    // Checked before anything is created, so a mistyped name gives null rather than an empty
    // screen.
    if (!isPopupName(popup)) return nullptr;
    PopupTestScene* screen = create(popup, argument);
    engine::Scene* scene = screen ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    // The tag is how the screen can be found again inside its container scene.
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

bool PopupTestScene::init(const std::string& popup, int argument) {
    if (!SceneBase::init()) return false;
    name_ = popup;
    argument_ = argument;
    auto* backdrop = engine::ColorLayer::create({46, 52, 78, 255}, EngineUtils::kVisibleSize.width,
                                                EngineUtils::kVisibleSize.height);
    // Placed at -1 to stay behind the popup, which is added at the default order. A failed
    // backdrop is tolerated.
    if (backdrop) addChild(backdrop, -1);
    return true;
}

void PopupTestScene::onEnter() {
    SceneBase::onEnter();
    // A second entry must not stack another popup on the first.
    if (built_) return;
    built_ = true;
    popup_ = makePopup();
    // The screen itself stays up, showing just the backdrop.
    if (!popup_) engine::Log::warning("debug", "the popup \"" + name_ + "\" could not be made");
}

engine::Node* PopupTestScene::makePopup() {
    // The steps shared by the popups derived from CSPopup: the popup joins the screen first and is
    // opened after that. A null from a failed create() passes straight through, so callers need no
    // check of their own.
    auto openPopup = [this](CSPopup* popup) -> engine::Node* {
        if (!popup) return nullptr;
        addChild(popup);
        popup->open();
        return popup;
    };
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (name_.rfind("battle-", 0) == 0) return makeBattlePopup();
    if (name_ == "sort") {
        TestSortPopUp* popup = TestSortPopUp::create();
        return openPopup(popup);
    }
    if (name_ == "pull-down") {
        // The list is not opened through openPopup(), because it needs its position, frame and
        // scroll bar set up first.
        TestPullDown* list = TestPullDown::create({"レア度順", "レベル順", "HP順", "攻撃順", "入手順", "属性順"}, 2);
        if (!list) return nullptr;
        list->setPosition(184, 110);
        list->setBackgroundImage("image/UI/popup/popup_frame.png", {8, 8, 14, 14});
        list->setStartSize(20);
        addChild(list);
        list->createScrollBar(false, 2);
        list->open();
        return list;
    }
    if (name_ == "chara-over") return openPopup(CharaOverPopup::create());
    if (name_ == "avatar-max") return openPopup(PopUpAvatarMax::create());
    if (name_ == "equipment-max") return openPopup(PopUpEquipmentMax::create());
    // The only popup in this run of one-line cases that uses the screen's argument.
    if (name_ == "level-max") return openPopup(LevelMaxPopup::create(argument_));
    if (name_ == "game-end") return openPopup(ConfirmGameEndPopup::create());
    if (name_ == "story-resume") return openPopup(StoryResumePopup::create());
    if (name_ == "received-list") {
        ReceivedListPopup* popup = ReceivedListPopup::create();
        // Needed here although openPopup() checks too, because the popup is filled in before it
        // gets there.
        if (!popup) return nullptr;
        popup->setMessage("以下のアイテムを受け取りました。#nプレゼントボックスをご確認ください。");
        popup->setWarningVisible(false);
        popup->setProducts({"0:1500", "5:3", "8:1:3", "4:300"});
        return openPopup(popup);
    }
    if (name_ == "heal-actpt") {
        HealActPtPopup* layer = HealActPtPopup::create();
        // This layer is only added; no open() is called on it.
        if (layer) addChild(layer);
        return layer;
    }
    if (name_ == "reward") {
        FlashRewardBase* reward = FlashRewardBase::create(0, "ミッション達成報酬", kRewards, nullptr);
        // The reward attaches itself to the screen through addParent(), so there is no addChild()
        // here.
        if (reward) reward->addParent(this);
        return reward;
    }
    if (name_ == "friend-apply") {
        FriendBattleResultApplyLayer* layer = FriendBattleResultApplyLayer::create();
        if (!layer) return nullptr;
        addChild(layer);
        // Only a positive argument is used as the id. Zero, which is also what a missing argument
        // becomes, and negative numbers fall back to the default; a negative one would otherwise
        // turn into a huge unsigned value.
        layer->start(argument_ > 0 ? static_cast<unsigned int>(argument_) : kDefaultFriendOwnId,
                     [] { engine::Log::info("debug", "the friend-apply layer has ended"); });
        return layer;
    }
    // Reached by a name that has no branch above.
    return nullptr;
}

engine::Node* PopupTestScene::makeBattlePopup() {
    if (name_ == BattleViewScreens::kBattleMenu) {
        // The second of three waves, with an esoteric and a support character, so that every
        // section of the column shows.
        auto* menu = dynamic_cast<PopupBattleMenu*>(SceneFactory::createPopup(
            name_, {{"stage_name", engine::Value("はじまりの草原")}, {"quest_name", engine::Value("スライム退治")},
                    {"wave_count", engine::Value(3)}, {"esoteric_id", engine::Value(1)}, {"support_id", engine::Value(1)}}));
        // The cast gives null both when the factory made nothing and when it made another type, so
        // one check covers both. The other battle popups rely on the same rule.
        if (!menu) return nullptr;
        addChild(menu);
        // The first argument is the current wave, 2 of the wave_count 3 given above.
        menu->open(2, 1234, {1, 2, 0});
        return menu;
    }
    if (name_ == BattleViewScreens::kBattleMenuRetire) {
        auto* retire = dynamic_cast<PopupBattleMenuRetire*>(SceneFactory::createPopup(name_));
        if (!retire) return nullptr;
        addChild(retire);
        retire->open();
        return retire;
    }
    if (name_ == BattleViewScreens::kBattleMenuOption) {
        auto* option = dynamic_cast<PopupBattleMenuOption*>(SceneFactory::createPopup(name_));
        if (!option) return nullptr;
        addChild(option);
        option->open(7, 5, 10, true, false, true);
        return option;
    }
    // No name test is left here: a battle name that matched none of the branches above is treated
    // as the status popup.
    auto* status = dynamic_cast<PopupBattleStatus*>(SceneFactory::createPopup(name_));
    if (!status) return nullptr;
    // The party on the left, three enemies on the right, as the battle field stands them.
    PopupBattleStatus::PositionMap positions;
    const engine::Vec2 party[] = {{70, 210}, {120, 170}, {70, 130}, {120, 90}, {170, 130}};
    // Places count from 1 and the array from 0, so place 5 takes party[4], the point (170, 130).
    for (int place = 1; place <= 5; ++place) positions[BattleBase::kCharaTypeParty][place] = party[place - 1];
    const engine::Vec2 enemies[] = {{400, 200}, {470, 150}, {400, 100}};
    for (int place = 1; place <= 3; ++place) positions[BattleBase::kCharaTypeEnemy][place] = enemies[place - 1];
    // The positions are handed over before the popup is added and opened.
    status->setCharacterTouchPosition(positions);
    addChild(status);
    // An argument equal to the enemy type shows a sample enemy; any other value, 0 included, shows
    // a party member.
    const bool enemy = argument_ == BattleBase::kCharaTypeEnemy;
    CharacterStatus sample(1, enemy ? "スライム" : "アリシア", enemy ? BattleBase::kCharaTypeEnemy : BattleBase::kCharaTypeParty, 0,
                           PHPDefine::kEquipmentKindContentLongSword, 1200, 300, 200, 10, 100, 1, nullptr,
                           PHPDefine::kCharacterElementFire, 1, {}, 0, PHPDefine::kCharacterKindHuman, 1, 2, nullptr);
    // The sample carries several ailments at once, three on status values with one of them
    // negative, plus a poison and a burn, so that the popup has each of these kinds to display.
    sample.setStatusAilment(StatusAilment(3, 20, BattleBase::kStatusAilmentTypeAttack));
    sample.setStatusAilment(StatusAilment(2, 10, BattleBase::kStatusAilmentTypeSpeed));
    sample.setStatusAilment(StatusAilment(2, -15, BattleBase::kStatusAilmentTypeDefense));
    sample.setOthersAilment(OthersAilment(3, 10, BattleBase::kOthersAilmentTypePoison));
    sample.setElementAilment(ElementAilment(2, 10, ElementAilment::kTypeBurn));
    status->open(&sample, 2);
    return status;
}
