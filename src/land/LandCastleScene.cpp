/*
 * Runs the castle screen, where a tap on a facility's button leads through a cost check and a paid
 * level-up to the popups that report it. The tap switches the buttons off and opens the check
 * popup, whose success calls callbackCheckPopup. That shows the level-up popup at once, or pushes
 * the land map and leaves the popup to onEnter as a stored follow-up. Closing the level-up popup
 * leads to callbackLevelPopup, which can push the map again for a facility just opened. The
 * buttons come back on when the last popup of the chain closes.
 */
#include "land/LandCastleScene.h"

#include "data/ini/BuildExpTableIni.h"
#include "data/master/BuildMaster.h"
#include "data/user/UserBuild.h"
#include "engine/Sprite.h"
#include "land/LandLevelNumber.h"
#include "land/LandLvupCheckPopup.h"
#include "land/LandLvupPopup.h"
#include "land/LandOpenPopup.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"

bool LandCastleScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&LandCastleScene::sceneLoadStateLayout);
    return true;
}

int LandCastleScene::levelOf(int facility) { return UserBuild::getOrCreate()->getValueFromPrimaryKey(facility)->lv(); }

bool LandCastleScene::sceneLoadStateLayout() {
    // Built once: the land map pushed over the castle pops back to it standing.
    setSceneLoadState(nullptr);
    layout_ = addLandLayout(kLayoutFile);
    if (!layout_) return true;
    for (const Button& button : kButtons) {
        // Copied out so that the callback holds the id by value and not the loop's reference.
        const int facility = button.facility;
        layout_->setCommonButtonCallbackShort(button.path,
                                              [this, facility](engine::Node* sender) { callbackLevel(sender, facility); });
    }

    checkPopup_ = LandLvupCheckPopup::create([this] { setButtonEnabled(true); });
    if (checkPopup_) addChild(checkPopup_, 10);
    lvupPopup_ = LandLvupPopup::create();
    if (lvupPopup_) addChild(lvupPopup_, 10);
    openPopup_ = LandOpenPopup::create([this] { setButtonEnabled(true); });
    if (openPopup_) addChild(openPopup_, 10);

    showLevel();
    if (engine::Sprite* npc = engine::Sprite::create(kNpcImage)) {
        npc->setScale(kNpcScale);
        layout_->addChildCenter("npc_node", npc);
    }
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand, PHPDefine::kSub1TutorialCastle);
    return true;
}

void LandCastleScene::onEnter() {
    SceneBase::onEnter();
    if (levelUpFollowUp_) {
        // Moved out and cleared before the call, so that the follow-up runs once and whatever it
        // stores for a later entering is not wiped afterwards.
        std::function<void()> followUp = std::move(levelUpFollowUp_);
        levelUpFollowUp_ = nullptr;
        followUp();
    }
    if (openingFollowUp_) {
        std::function<void()> followUp = std::move(openingFollowUp_);
        openingFollowUp_ = nullptr;
        followUp();
    }
}

void LandCastleScene::callbackReturn(engine::Node*) {
    replaceScene(LandScreenNames::kMain, {}, kTransitionAnimationLoading);
}

void LandCastleScene::callbackLevel(engine::Node*, int facility) {
    // The check popup's open makes the same test and returns without showing. It has to be made
    // here first, because the buttons switched off below come back on only through a popup that
    // closes.
    if (levelOf(facility) == kLevelMax || !BuildMaster::getOrCreate()->getValueFromPrimaryKey(facility)->lv_flg()) return;
    if (!checkPopup_) return;
    setButtonEnabled(false);
    checkPopup_->open(facility, [this, facility] { callbackCheckPopup(facility); });
}

void LandCastleScene::setButtonEnabled(bool enabled) {
    if (!layout_) return;
    for (const Button& button : kButtons) layout_->setButtonEnable(button.path, enabled);
}

void LandCastleScene::showLevel() {
    if (!layout_) return;
    for (const Button& button : kButtons) {
        const int level = levelOf(button.facility);
        const std::string path = button.path;
        // Level 0 hides the whole button, level 10 shows the "max" pair, and the levels between
        // show the digits. The old digits are removed first, so a second call does not stack
        // numbers.
        layout_->setVisibleFromNameList({path}, level != 0, false);
        const bool max = level == kLevelMax;
        layout_->setVisibleFromNameList({path + ".lv_max", path + ".lv_num_max"}, max, false);
        layout_->setVisibleFromNameList({path + ".lv", path + ".lv_num"}, !max, false);
        if (max) continue;
        if (engine::Node* holder = layout_->searchChild(path + ".lv_num")) {
            holder->removeAllChildren();
            if (LandLevelNumber* number = LandLevelNumber::create(level)) layout_->addChildCenter(path + ".lv_num", number);
        }
    }
}

bool LandCastleScene::playOnMap(int facility) {
    // A screen change already under way takes no push.
    return pushSwitchScene(LandScreenNames::kMain, {{"facility", engine::Value(facility)}},
                           kTransitionAnimationLoading);
}

void LandCastleScene::callbackCheckPopup(int facility) {
    const int level = levelOf(facility);
    const BuildExpTableIni* rules = BuildExpTableIni::getOrCreate();
    // The new level appears on the button together with the popup, so after a visit to the map it
    // is not seen before the castle returns.
    auto levelPopup = [this, facility] {
        if (lvupPopup_) lvupPopup_->open(facility, [this, facility] { callbackLevelPopup(facility); });
        showLevel();
    };
    // The level is already the new one: after a rise from 3 to 4 the icons of 3 and 4 are
    // compared. Only a changed icon reaches playOnMap, and a refused push falls back to the popup
    // here, since no entering would follow to run it.
    if (rules->getIconFromLevel(facility, level - 1) == rules->getIconFromLevel(facility, level) || !playOnMap(facility)) {
        levelPopup();
        return;
    }
    levelUpFollowUp_ = levelPopup;
}

void LandCastleScene::callbackLevelPopup(int facility) {
    if (facility == kCastle) {
        // For the castle the table's value is the id of the facility this level opens, with 0 for
        // none.
        const int opened = BuildExpTableIni::getOrCreate()->getValueFromLevel(kCastle, levelOf(facility));
        if (opened != 0 && playOnMap(opened)) {
            // The buttons stay off until the "opened" popup closes.
            openingFollowUp_ = [this, opened] {
                if (openPopup_) openPopup_->open(opened);
            };
            return;
        }
    }
    // Reached for the workshops, for a castle level that opens nothing and when the map could not
    // be pushed.
    setButtonEnabled(true);
}
