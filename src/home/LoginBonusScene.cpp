/*
 * Runs the login-bonus screen in one of two ways, chosen by the reply to the request sent from
 * `init`. If there is something to perform, the screen only hosts the player and is replaced by a
 * new one when that ends. Otherwise it asks for the settings and shows the monthly sheet with
 * buttons to make up missed days. A make-up goes from a button through the confirm popup to a
 * request; its reply corrects the counts held here and plays the stamp animation, then the sheet,
 * and `update` closes the round and unlocks the buttons.
 */
#include "home/LoginBonusScene.h"

#include <algorithm>
#include <new>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/ini/ItemUtils.h"
#include "data/master/AvatarMaster.h"
#include "data/master/ItemMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "engine/EventDispatcher.h"
#include "engine/FileSystem.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "home/HomeScene.h"
#include "home/LoginBonusMonthPanel.h"
#include "home/LoginBonusPlayer.h"
#include "home/LoginBonusSalariedPlayer.h"
#include "home/LoginBonusSpecialPopup.h"
#include "lib/DateTime.h"
#include "lib/StrUtils.h"
#include "ui/AvatarIcon.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "frame/HomeMenu.h"
#include "popup/ReceivedListPopup.h"

namespace {

engine::EventDispatcher& events() { return engine::Director::shared().eventDispatcher(); }

const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

int intOf(const engine::ValueMap& map, const char* key) {
    const engine::Value* value = find(map, key);
    // A key that is left out reads as 0, the same as an amount of zero.
    return value ? value->asInt() : 0;
}

const engine::ValueVector& listOf(const engine::ValueMap& map, const char* key) {
    // One lasting empty list, so a reference can be returned for a missing or wrongly typed key
    // and the caller's loop simply does not run.
    static const engine::ValueVector kEmpty;
    const engine::Value* value = find(map, key);
    return value && value->type() == engine::Value::Type::Vector ? value->asValueVector() : kEmpty;
}

}  // namespace

LoginBonusScene* LoginBonusScene::create() { return engine::createObject<LoginBonusScene>(); }

LoginBonusScene::LoginBonusScene() = default;

LoginBonusScene::~LoginBonusScene() {
    // An item icon is not deleted: its path is stored with the flag false, as only a picture saved
    // for this screen is its own.
    if (_isSpecialImageSaved && !_specialImagePath.empty()) engine::FileSystem::shared().removeFile(_specialImagePath);
}

bool LoginBonusScene::init() {
    if (!SceneBase::init()) return false;
    _userData = UserData::getInstance();
    _userItem = UserItem::getInstance();
    // `wait` returns false and so holds the loading; the reply handlers end it by setting the
    // state to null once the screen has its data.
    setSceneLoadState(&LoginBonusScene::wait);
    engine::Handle<LoginBonusScene> self(this);
    HttpClientEx::getInstance()->sendPost(kPerformPath, [self](engine::ValueMap& reply) {
        self->_loginBonusPlayer = LoginBonusPlayer::create(reply);
        // With a player there is no need for the settings, because this screen will not show the
        // sheet itself.
        if (self->_loginBonusPlayer) {
            self->setSceneLoadState(nullptr);
            return;
        }
        HttpClientEx::getInstance()->sendPost(kGetSettingPath, [self](engine::ValueMap& setting) {
            self->onReceivedGetSettingResponse(setting);
        });
    });
    scheduleUpdate();
    return true;
}

bool LoginBonusScene::wait() { return false; }

void LoginBonusScene::onReceivedGetSettingResponse(engine::ValueMap& reply) {
    _day = intOf(reply, "day");
    _notDay = intOf(reply, "not_day");
    _salariedItemId = intOf(reply, "salaried_item_id");
    _salariedItemConsume = intOf(reply, "salaried_item_consume");
    _salariedStoneConsume = intOf(reply, "salaried_stone_consume");
    for (const engine::Value& reward : listOf(reply, "rewards")) _rewards.push_back(reward.asString());
    for (const engine::Value& day : listOf(reply, "salaried_days")) _salariedDays.push_back(day.asInt());
    const engine::Value* special = find(reply, "special_reward");
    // A number names an avatar set, whose picture must first be drawn and saved; a string names an
    // item reward, whose icon path is known at once.
    if (special && special->type() == engine::Value::Type::Int) {
        _specialSetId = special->asInt();
        // The save may finish after the screen is gone, and the callback holds a bare `this`, so
        // this is tested before a member is touched.
        std::weak_ptr<char> alive = _alive;
        const bool saving = AvatarIcon::saveWithSetId(_specialSetId, kSpecialImageFile,
                                                      [this, alive](engine::Canvas*, const std::string& path) {
            // The screen is gone: nobody will show or delete the picture.
            if (alive.expired()) {
                engine::FileSystem::shared().removeFile(path);
                return;
            }
            _isSpecialImageSaved = true;
            _specialImagePath = path;
            setSceneLoadState(nullptr);
        });
        // A set whose icon cannot be drawn would keep the screen loading for ever.
        if (!saving) setSceneLoadState(nullptr);
        return;
    }
    _isSpecialImageSaved = false;
    _specialImagePath = special ? ItemUtils::createIconPath(special->asString()) : std::string();
    setSceneLoadState(nullptr);
}

void LoginBonusScene::onEnter() {
    SceneBase::onEnter();
    // A node can enter more than once, but its children are to be built only the first time.
    if (_isBuilt) return;
    _isBuilt = true;
    const engine::Size visible = getVisibleSize();
    if (engine::Sprite* background = engine::Sprite::create(kBackgroundImage)) {
        background->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        addChild(background);
    }
    if (_loginBonusPlayer) {
        // The new screen sends the perform request again and shows the sheet when that brings
        // nothing more to perform.
        _loginBonusPlayer->endCallback = [] {
            SceneBase::replaceScene<LoginBonusScene>(kTransitionAnimationLoading);
        };
        // The player is added before the member lets go of it, so the scene tree already holds it.
        // The callback is set before `playAnimation`, as the player asks of its owner.
        addChild(_loginBonusPlayer.get());
        _loginBonusPlayer->playAnimation();
        _loginBonusPlayer = nullptr;
        return;
    }
    addUI();
}

void LoginBonusScene::addUI() {
    _monthPanel = LoginBonusMonthPanel::create();
    if (!_monthPanel) return;
    LoginBonusPanelSource source;
    // The sheet is given the day after the one in the reply: a `day` of 5 becomes 6.
    source.day = _day + 1;
    source.specialImagePath = _specialImagePath;
    _monthPanel->source = source;
    _monthPanel->prepare(qfn::DateTime::calculateNumberOfMonthDays(), _rewards, _salariedDays);
    addChild(_monthPanel);
    _monthPanel->show();

    _layout = CSLoaderEx::createNode(kLayoutFile);
    if (_layout) {
        _layout->setCommonButtonCallbackShortFromNameList({
            {"SalariedBtn", [this](engine::Node* sender) { onPushedSalariedButton(sender); }},
            {"AllSalariedBtn", [this](engine::Node* sender) { onPushedAllSalariedButton(sender); }},
            {"InfoBtn", [this](engine::Node* sender) { onPushedInfoButton(sender); }},
            {"ReturnBtn", [this](engine::Node* sender) { onPushedReturnButton(sender); }},
        });
        // The layout and the menu hang from the panel and not from the screen, so they are drawn
        // with the sheet and go away with it.
        _monthPanel->addChild(_layout);
    }
    // The escape key has no sender to pass; the handler does not use it.
    _escapeKeyCallback = [this] { onPushedReturnButton(nullptr); };
    // The make-up buttons stay only when at least one day was missed and it can be paid for with
    // the item or with stones.
    if (_notDay < 1 || (!itemPayable() && !stonePayable())) hideSalariedButtons();
    if (HomeMenu* menu = HomeMenu::create(3)) _monthPanel->addChild(menu);
}

void LoginBonusScene::hideSalariedButtons() {
    if (_layout) _layout->setVisibleFromNameList({"SalariedBtn", "AllSalariedBtn"}, false, true);
}

int LoginBonusScene::ownedItems() const {
    // No row for the item means none is owned; `stones` treats a missing record in the same way.
    const auto* row = _userItem ? _userItem->getValueFromPrimaryKey(_salariedItemId) : nullptr;
    return row ? row->getNum() : 0;
}

int LoginBonusScene::stones() const {
    const auto* record = _userData ? _userData->getValue() : nullptr;
    return record ? record->getRealMoneyPoint() : 0;
}

void LoginBonusScene::onPushedSalariedButton(engine::Node*) {
    // The item is tried first, and stones only when there are too few items. At a cost of 2 items
    // and 1 owned, the choice falls to stones; if stones are not accepted, nothing happens, and if
    // there are too few of them the purchase popup opens.
    if (itemPayable() && _userItem && _userItem->isHave(_salariedItemId, _salariedItemConsume)) {
        const auto* item = ItemMaster::getOrCreate()->getValueFromPrimaryKey(_salariedItemId);
        openConfirmPopup(kSingleTitle, 1, item ? item->name() : std::string(), _salariedItemConsume, ownedItems(),
                         ItemUtils::makeMiniIconPath(kItemKind, _salariedItemId), true);
    } else if (!stonePayable()) {
        return;
    } else if (stones() < _salariedStoneConsume) {
        openPurchasePopup(_salariedStoneConsume, stones());
    } else {
        openConfirmPopup(kSingleTitle, 1, kStoneMessage, _salariedStoneConsume, stones(), "", true);
    }
}

void LoginBonusScene::onPushedAllSalariedButton(engine::Node*) {
    if (itemPayable() && _userItem && _userItem->isHave(_salariedItemId, _salariedItemConsume)) {
        const int owned = ownedItems();
        // As many days as the items pay for, but not more than were missed: 7 items at 2 a day
        // with 5 missed days give 3 days for 6 items.
        const int days = std::min(owned / _salariedItemConsume, _notDay);
        const auto* item = ItemMaster::getOrCreate()->getValueFromPrimaryKey(_salariedItemId);
        openConfirmPopup(kAllTitle, days, item ? item->name() : std::string(), days * _salariedItemConsume, owned,
                         ItemUtils::makeMiniIconPath(kItemKind, _salariedItemId), false);
    } else if (!stonePayable()) {
        return;
    } else if (stones() < _salariedStoneConsume) {
        // Reached when the stones do not cover even one day, yet the popup names the price of all
        // missed days: 4 days at 10 stones ask for 40.
        openPurchasePopup(_salariedStoneConsume * _notDay, stones());
    } else {
        // The same rule as for items: 35 stones at 10 a day with 5 missed days give 3 days for 30
        // stones.
        const int days = std::min(stones() / _salariedStoneConsume, _notDay);
        openConfirmPopup(kAllTitle, days, kStoneMessage, days * _salariedStoneConsume, stones(), "", false);
    }
}

void LoginBonusScene::openConfirmPopup(const std::string& title, int days, const std::string& message, int use,
                                       int have, const std::string& iconPath, bool single) {
    CSPopup* popup = CSPopup::create(kConfirmFile, "Popup", {"ExecuteBtn", "CancelBtn"});
    if (!popup) return;
    popup->setLabelStringF("Popup.Info", title);
    popup->setLabelStringFromInt("Popup.Info.Days", days);
    popup->setLabelStringFromInt("Popup.Use.Num", use);
    popup->setLabelStringFromInt("Popup.Have.Num", have);
    popup->setLabelStringF("Popup.Msg", message);
    // The stone question passes no path and keeps the icons that the layout already has.
    if (!iconPath.empty()) {
        popup->replaceSprite("Popup.Use.Icon", iconPath);
        popup->replaceSprite("Popup.Have.Icon", iconPath);
    }
    popup->setCommonButtonCallbackShort("ExecuteBtn", [this, single](engine::Node* sender) {
        onPushedDecisionButton(sender, single);
    });
    popup->setButtonAsRemoveAfterClose("CancelBtn");
    popup->_closedCallback = [this](CSPopup* closed) {
        // The member is cleared only if it still points to the popup that closed, so that a later
        // popup is not forgotten by mistake.
        if (_confirmPopup == closed) _confirmPopup = nullptr;
    };
    _confirmPopup = popup;
    addChild(popup);
    popup->open();
}

void LoginBonusScene::openPurchasePopup(int need, int have) {
    CSPopup* popup = CSPopup::create(kPurchaseFile, "Popup", {"PurchaseBtn", "CancelBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CancelBtn");
    popup->setLabelStringFromInt("Popup.Use.Num", need);
    popup->setLabelStringFromInt("Popup.Have.Num", have);
    popup->setCommonButtonCallbackShort("PurchaseBtn", [](engine::Node*) {
        SceneBase::replaceScene(kStoneShopScreen, {}, kTransitionAnimationLoading);
    });
    addChild(popup);
    popup->open();
}

void LoginBonusScene::openClosePopup(const std::string& file) {
    CSPopup* popup = CSPopup::create(file, "Popup", {"CloseBtn"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    // Of the popups opened here only this one has a message to fill in, the number of missed days.
    if (file == kNotLoginFile) popup->setLabelStringF("Popup.Msg", _notDay);
    addChild(popup);
    popup->open();
}

void LoginBonusScene::onPushedDecisionButton(engine::Node*, bool single) {
    engine::Handle<LoginBonusScene> self(this);
    // Nothing changed before the reply: a given-up request only closes the question.
    HttpRequestCover::run(
        this,
        [self, single] {
            return HttpClientEx::getInstance()->sendPost(kSalariedPath, {{"is_single", engine::Value(single)}},
                                                         [self](engine::ValueMap& reply) {
                                                             self->onReceivedSalariedResponse(reply);
                                                         });
        },
        [self](HttpRequestCover::Outcome outcome) {
            // After a reply the popup is closed by `onReceivedSalariedResponse`, so only a
            // given-up request is dealt with here.
            if (outcome != HttpRequestCover::Outcome::GivenUp || !self->_confirmPopup) return;
            CSPopup* popup = self->_confirmPopup;
            // The popup is detached from the screen before it closes: the member is empty, the
            // closed callback has nothing left to do, and the popup removes itself when closing is
            // done.
            self->_confirmPopup = nullptr;
            popup->_closedCallback = nullptr;
            popup->close([popup] { popup->removeFromParent(); });
        });
}


void LoginBonusScene::onReceivedSalariedResponse(engine::ValueMap& reply) {
    _day = intOf(reply, "day");
    _receivedRewards.clear();
    for (const engine::Value& reward : listOf(reply, "today_rewards")) _receivedRewards.push_back(reward.asString());
    // One reward stands for one day made up, so this count sets both the price and the days taken
    // off: 3 rewards cost three times the daily price and lower `_notDay` by 3.
    const int n = static_cast<int>(_receivedRewards.size());
    const engine::Value* usedItem = find(reply, "is_used_item");
    if (usedItem && usedItem->asBool()) {
        // The reply says which means was used but not what remains, so the local count is lowered
        // here: 7 items at 2 a day less 3 days leave 1. The next question is worked out from this
        // number.
        if (_userItem) _userItem->setNum(_salariedItemId, ownedItems() - _salariedItemConsume * n);
    } else if (auto* record = _userData ? _userData->getValue() : nullptr) {
        record->setRealMoneyPoint(record->getRealMoneyPoint() - _salariedStoneConsume * n);
    }
    _notDay -= n;
    if (_notDay <= 0) hideSalariedButtons();
    // The pause covers the screen and its children, then the screen alone is resumed: the buttons
    // stay dead during the performance, while touches still reach `onTouchBegan`. This has to come
    // before the stamp player is added, or its listener would be paused as well. `update` resumes
    // the rest when the sheet has finished.
    events().pauseEventListenersForTarget(this, true);
    events().resumeEventListenersForTarget(this, false);
    if (_confirmPopup) {
        CSPopup* popup = _confirmPopup;
        _confirmPopup = nullptr;
        popup->_closedCallback = nullptr;
        popup->close([popup] { popup->removeFromParent(); });
    }
    LoginBonusSalariedPlayer* player = LoginBonusSalariedPlayer::create();
    if (!player) return;
    LoginBonusPanelSource source;
    source.day = _day;
    source.specialImagePath = _specialImagePath;
    const engine::Value* receivable = find(reply, "is_special_receivable");
    // Without this flag the name stays empty, which tells the sheet that the special reward is not
    // handed out this time.
    if (receivable && receivable->asBool()) {
        const engine::Value* special = find(reply, "special_reward");
        if (special && special->type() == engine::Value::Type::Int) {
            source.specialName = AvatarMaster::getOrCreate()->getSetName(special->asInt());
        } else if (special) {
            source.specialName = ItemUtils::GetName(special->asString());
        }
    }
    // Only a single day shows its reward on the sheet; several are listed together in the popup
    // that `update` opens.
    if (n == 1) source.todayReward = _receivedRewards.front();
    // The first of the days made up: a `day` of 12 with 3 rewards gives 10, for the days 10, 11
    // and 12.
    const int fromDay = _day - n + 1;
    player->endCallback = [this, player, source, n, fromDay] {
        // Allowed here because `LoginBonusSalariedPlayer` runs this from a posted job and not from
        // its own event handlers.
        player->removeFromParent();
        if (!_monthPanel) return;
        // A single day goes through the panel's source, which carries its reward; several days are
        // passed as a first day and a count.
        if (n == 1) {
            _monthPanel->source = source;
            _monthPanel->playSalaried();
        } else {
            _monthPanel->playSalaried(fromDay, n);
        }
        _isPerforming = true;
    };
    addChild(player);
    player->play();
}

void LoginBonusScene::update(float dt) {
    engine::Layer::update(dt);
    if (!_monthPanel) return;
    _monthPanel->onUpdate(dt);
    // Until the panel reports its end there is nothing to do but drive it; the lines below run
    // once it has.
    if (!_monthPanel->finished) return;
    _isPerforming = false;
    _monthPanel->reset();
    // Undoes the pause from `onReceivedSalariedResponse`, so the buttons under the panel answer
    // again.
    events().resumeEventListenersForTarget(this, true);
    // A single reward has been shown by the sheet, and an empty list means that no make-up came
    // before.
    if (_receivedRewards.size() < 2) return;
    ReceivedListPopup* popup = ReceivedListPopup::create();
    if (!popup) return;
    addChild(popup, kReceivedListZ);
    popup->setMessage(qfn::StrUtils::numberFormat(static_cast<int>(_receivedRewards.size())) + kReceivedSuffix);
    popup->setWarningVisible(false);
    popup->setProducts(_receivedRewards);
    popup->_closeCallback = [this] {
        // After a make-up that left days open, closing the list asks at once about the remaining
        // ones. `_notDay` is read at closing time.
        if (_notDay > 0) onPushedAllSalariedButton(nullptr);
    };
    popup->open();
    // The popup has its products by now; with the list emptied, a later finish of the panel does
    // not open it again.
    _receivedRewards.clear();
}

bool LoginBonusScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Noted before the tests below, so the panel learns of a touch even when the screen does not
    // claim it.
    if (_monthPanel) _monthPanel->touched = true;
    if (_isPerforming) return false;
    // Only the sheet's part of the width is claimed; a touch further right is refused and brings
    // no `onTouchEnded`.
    return touch->locationIn(this).x < contentSize().width * kSheetWidthRatio;
}

void LoginBonusScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->locationIn(this);
    const bool special = at.x >= kSpecialX && at.x <= kSpecialX + kSpecialW && at.y >= kSpecialY &&
                         at.y <= kSpecialY + kSpecialH;
    // The special reward's area is tested first and ends the handling, so a tap on it does not
    // also open the missed-days popup.
    if (special) {
        if (LoginBonusSpecialPopup* popup = LoginBonusSpecialPopup::create(_specialSetId)) {
            addChild(popup, kSpecialPopupZ);
            popup->open();
        }
        return;
    }
    // The width is tested again because the finger may have left the sheet since the touch began.
    // With no missed day there is nothing to tell.
    if (_notDay >= 1 && at.x < contentSize().width * kSheetWidthRatio) openClosePopup(kNotLoginFile);
}

void LoginBonusScene::onPushedInfoButton(engine::Node*) { openClosePopup(kInfoFile); }

void LoginBonusScene::onPushedReturnButton(engine::Node*) {
    SceneBase::replaceScene(HomeScene::createScene(HomeScene::kViewMain), kTransitionAnimationCurtain);
}
