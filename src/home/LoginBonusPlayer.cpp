/*
 * Turns the login-bonus reply into a queue of performances and plays them one at a time as child
 * panels. Creation reads the reply first and fails when nothing could be queued, so a created
 * player has at least one entry. The owner sets the end callback, adds the player and calls
 * `playAnimation` once; after that `update` drives the current panel, and a finished panel moves
 * the index on and calls `playAnimation` again. Running past the last entry and pressing skip both
 * report through `callEndCallback`, which lets only the first of them through.
 */
#include "home/LoginBonusPlayer.h"

#include <new>

#include "data/ini/ItemUtils.h"
#include "data/master/AvatarMaster.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Fade.h"
#include "engine/FileSystem.h"
#include "engine/Invoke.h"
#include "engine/MainThread.h"
#include "engine/RemoveFromParent.h"
#include "engine/Series.h"
#include "engine/TouchListener.h"
#include "engine/ui/Button.h"
#include "home/LoginBonusCampaignPanel.h"
#include "home/LoginBonusMonthPanel.h"
#include "home/LoginBonusSpecialPopup.h"
#include "lib/DateTime.h"
#include "ui/AvatarIcon.h"
#include "ui/EngineUtils.h"
#include "ui/UISound.h"

namespace {

// Points into the map itself, so the result holds only while the map lives unchanged; null means
// the key is missing.
const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// A sheet's entry needs these keys; one without them cannot be performed and is left out.
bool readable(const engine::ValueMap& entry) {
    if (!find(entry, "day") || !find(entry, "rewards") || !find(entry, "special_reward")) return false;
    // A reward for today is optional, but it brings two more keys with it: `pushPerformedData`
    // reads them without a null check once it has seen `today_reward`.
    if (find(entry, "today_reward") && (!find(entry, "next_reward") || !find(entry, "is_special_receivable")))
        return false;
    return true;
}

}  // namespace

LoginBonusPlayer* LoginBonusPlayer::create(const engine::ValueMap& reply) {
    auto* player = new (std::nothrow) LoginBonusPlayer();
    // Until `autorelease` the new object has no other owner, so a failed init must delete it here.
    // Deleting null after a failed allocation does nothing.
    if (player && player->initWithSource(reply)) {
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}

bool LoginBonusPlayer::initWithSource(const engine::ValueMap& reply) {
    if (!engine::ColorLayer::init({0, 0, 0, 255})) return false;
    // The veil starts fully transparent and is faded in by `onEnterTransitionDidFinish`.
    setOpacity(0);
    onReceiveLoginBonusPerform(reply);
    // The queue is filled before the listener and the children are made, so a reply with nothing
    // to perform ends creation before anything is registered.
    if (performedData_.empty()) return false;
    auto* listener = engine::TouchListener::createFor(this, &LoginBonusPlayer::onTouchBegan);
    if (!listener) return false;
    listener->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, this);
    addBands();
    addSkipButton();
    scheduleUpdate();
    return true;
}

LoginBonusPlayer::~LoginBonusPlayer() {
    for (const PerformedData& data : performedData_) {
        // Only a picture that was saved for this player is deleted. For an item reward the path
        // comes from `ItemUtils` and the flag stays false, so that icon file is left alone.
        if (data.specialImageSaved && !data.specialImagePath.empty()) {
            engine::FileSystem::shared().removeFile(data.specialImagePath);
        }
    }
}

void LoginBonusPlayer::addBands() {
    const engine::Rect visible = EngineUtils::getGameVisibleRect();
    // Without a vertical margin outside the visible area there is nothing to cover.
    if (visible.origin.y <= 1) return;
    const float margin = visible.origin.y;
    // With an origin y of 40 and a visible height of 960, the bands are 40 high and sit at y 960
    // and y -40, directly above and below the area from 0 to 960.
    for (float y : {visible.size.height, -margin}) {
        if (engine::ColorLayer* band = engine::ColorLayer::create({0, 0, 0, 255}, visible.size.width, margin)) {
            band->setPosition(0, y);
            addChild(band, kBandZ);
        }
    }
}

void LoginBonusPlayer::addSkipButton() {
    engine::ui::Button* button = engine::ui::Button::create(kSkipImage);
    if (!button) return;
    button->setTouchEnabled(true);
    const engine::Size visible = EngineUtils::kVisibleSize;
    const engine::Size size = button->contentSize();
    button->setPosition(visible.width - size.width, visible.height - size.height);
    button->setTouchEventCallback([this](engine::ui::Widget*, engine::ui::TouchEventType type) {
        // Only a lifted finger counts, and `skipped_` keeps a second tap from posting another skip
        // before the first one has run.
        if (type != engine::ui::TouchEventType::Ended || skipped_) return;
        skipped_ = true;
        engine::Handle<LoginBonusPlayer> self(this);
        // The skip is posted instead of run here because `onSkip` removes the player together with
        // the button whose callback is still being executed.
        engine::postToMainThread([self] { self->onSkip(); });
    });
    addChild(button, kSkipZ);
    skipButton_ = button;
}

void LoginBonusPlayer::onSkip() {
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    // The owner is told before the removal, because the player may be destroyed once its parent
    // lets go of it.
    callEndCallback();
    removeFromParent();
}

void LoginBonusPlayer::callEndCallback() {
    if (ended_) return;
    // Set before the call, so a callback that leads back here finds the end already reported.
    ended_ = true;
    if (endCallback) endCallback();
}

void LoginBonusPlayer::onEnterTransitionDidFinish() {
    engine::ColorLayer::onEnterTransitionDidFinish();
    runAction(engine::Fade::to(kFadeDuration, kVeilOpacity));
}

// The order of the pushes is the order of the performance: newbie, campaigns, month. A false
// `runnable` holds back only the month sheet, since the other entries are already queued by then,
// and a missing `runnable` counts as true.
void LoginBonusPlayer::onReceiveLoginBonusPerform(const engine::ValueMap& reply) {
    if (reply.empty()) return;
    if (const engine::Value* newbie = find(reply, "newbie"); newbie && newbie->type() == engine::Value::Type::Map) {
        pushPerformedData(PerformedData::kNewbie, newbie->asValueMap());
    }
    if (const engine::Value* campaigns = find(reply, "campaign")) {
        for (const engine::Value& campaign : campaigns->asValueVector()) {
            if (campaign.type() == engine::Value::Type::Map) pushPerformedData(PerformedData::kCampaign, campaign.asValueMap());
        }
    }
    if (const engine::Value* runnable = find(reply, "runnable"); runnable && !runnable->asBool()) return;
    const engine::Value* month = find(reply, "month");
    if (!month || month->type() != engine::Value::Type::Map) return;
    const engine::ValueMap& entry = month->asValueMap();
    if (!find(entry, "salaried_days") || !find(entry, "show_popup")) return;
    // The push may refuse the entry, and the size shows whether it did. The paid days and the
    // popup belong only to a queued month entry, and a queued entry is also proof that
    // `special_reward` exists, which is why it is read below without a null check.
    const size_t before = performedData_.size();
    pushPerformedData(PerformedData::kMonth, entry);
    if (performedData_.size() == before) return;
    for (const engine::Value& day : find(entry, "salaried_days")->asValueVector()) salariedDays_.push_back(day.asInt());
    const engine::Value* special = find(entry, "special_reward");
    // The popup is kept for a special reward given as a number, that is an avatar set. Otherwise
    // the id stays 0, which `playAnimation` takes as no popup.
    if (find(entry, "show_popup")->asBool() && special->type() == engine::Value::Type::Int) {
        specialPopupSetId_ = special->asInt();
    }
}

void LoginBonusPlayer::pushPerformedData(PerformedData::Mode mode, const engine::ValueMap& entry) {
    if (!readable(entry)) return;
    // The icon callback keeps this index and not the reference below, because later pushes can
    // make the vector move its elements.
    const size_t index = performedData_.size();
    performedData_.emplace_back();
    PerformedData& data = performedData_.back();
    data.mode = mode;
    data.day = find(entry, "day")->asInt();
    if (const engine::Value* today = find(entry, "today_reward")) {
        data.todayReward = today->asString();
        data.nextReward = find(entry, "next_reward")->asString();
        data.specialReceivable = find(entry, "is_special_receivable")->asBool();
    }
    for (const engine::Value& reward : find(entry, "rewards")->asValueVector()) data.rewards.push_back(reward.asString());
    const engine::Value* special = find(entry, "special_reward");
    if (special->type() == engine::Value::Type::Int) {
        const int setId = special->asInt();
        data.specialName = AvatarMaster::getOrCreate()->getSetName(setId);
        // The counter also rises for item rewards, so the file number follows the place in the
        // queue: with an item reward first and an avatar set second, the set is saved under
        // "2.png".
        const std::string file = std::to_string(savedImageCount_ + 1) + ".png";
        ++savedImageCount_;
        // The callback holds a bare `this`, so it has to test this weak pointer before it touches
        // a member.
        std::weak_ptr<char> alive = alive_;
        AvatarIcon::saveWithSetId(setId, file, [this, alive, index](engine::Canvas*, const std::string& path) {
            // The player is gone: nobody will show or delete the picture.
            if (alive.expired()) {
                engine::FileSystem::shared().removeFile(path);
                return;
            }
            // Path and flag are set together once the save reports its file; from then on the
            // destructor has a picture to delete.
            performedData_[index].specialImagePath = path;
            performedData_[index].specialImageSaved = true;
        });
    } else {
        ++savedImageCount_;
        const std::string reward = special->asString();
        data.specialImagePath = ItemUtils::createIconPath(reward);
        data.specialName = ItemUtils::GetName(reward);
        data.specialImageSaved = false;
    }
}

void LoginBonusPlayer::playAnimation() {
    for (engine::Node* panel : {static_cast<engine::Node*>(campaignPanel_), static_cast<engine::Node*>(monthPanel_)}) {
        if (panel) panel->removeFromParent();
    }
    // `update` goes by these pointers, so they must not outlive the removal of the panels.
    campaignPanel_ = nullptr;
    monthPanel_ = nullptr;
    // With a newbie sheet, two campaigns and a month the indexes run from 0 to 3, and an index of
    // 4 ends the performance.
    if (performIndex_ >= static_cast<int>(performedData_.size())) {
        // The callback stands between the fade and the removal: it runs when the picture is gone,
        // but while the player it belongs to is still in place.
        runAction(engine::Series::create({engine::Fade::out(kFadeDuration), engine::Invoke::create([this] { callEndCallback(); }),
                                          engine::RemoveFromParent::create()}));
        return;
    }
    const PerformedData& data = performedData_[performIndex_];
    LoginBonusPanelSource source;
    source.day = data.day;
    source.specialImagePath = data.specialImagePath;
    // The panel gets a name only when the special reward can be received now; an empty name stands
    // for the other case.
    source.specialName = data.specialReceivable ? data.specialName : std::string();
    source.todayReward = data.todayReward;
    source.nextReward = data.nextReward;
    // Newbie and campaign entries share one kind of panel, and the last argument of `play` tells
    // them apart.
    if (data.mode != PerformedData::kMonth) {
        campaignPanel_ = LoginBonusCampaignPanel::create();
        if (!campaignPanel_) return;
        addChild(campaignPanel_);
        campaignPanel_->play(source, data.rewards, data.mode == PerformedData::kNewbie);
        return;
    }
    monthPanel_ = LoginBonusMonthPanel::create();
    if (!monthPanel_) return;
    monthPanel_->source = source;
    monthPanel_->prepare(qfn::DateTime::calculateNumberOfMonthDays(), data.rewards, salariedDays_);
    addChild(monthPanel_);
    if (specialPopupSetId_ < 1) {
        // An entry without a reward for today has nothing to hand out, so its sheet is only shown.
        if (source.todayReward.empty()) {
            monthPanel_->show();
        } else {
            monthPanel_->play();
        }
        return;
    }
    // With a special popup the sheet stands still at first. The popup opens one second later, and
    // closing it is what starts the sheet's animation.
    monthPanel_->show();
    const int setId = specialPopupSetId_;
    scheduleOnce([this, setId](float) {
        LoginBonusSpecialPopup* popup = LoginBonusSpecialPopup::create(setId);
        if (!popup) return;
        popup->closeCallback = [this] {
            // The member is read when the popup closes, not when it opens, because the panel may
            // have been taken down in between.
            if (monthPanel_) monthPanel_->play();
        };
        addChild(popup);
        popup->open();
    }, kSpecialPopupDelay, kSpecialPopupKey);
}

void LoginBonusPlayer::update(float dt) {
    engine::ColorLayer::update(dt);
    if (campaignPanel_) {
        campaignPanel_->onUpdate(dt);
        if (campaignPanel_->finished) {
            ++performIndex_;
            // This may put up the month panel, which the block below then updates for the first
            // time in the same frame.
            playAnimation();
        }
    }
    if (monthPanel_) {
        monthPanel_->onUpdate(dt);
        if (monthPanel_->finished) {
            ++performIndex_;
            playAnimation();
        }
    }
}

bool LoginBonusPlayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // The touch is only noted on the panel that is up; the panel decides in its own update what it
    // means. Returning true claims the touch, so the swallowing listener keeps it from whatever
    // lies below.
    if (campaignPanel_) campaignPanel_->touched = true;
    if (monthPanel_) monthPanel_->touched = true;
    return true;
}
