/*
 * Walks a login-bonus sheet through its rewards as a small state machine whose state is one
 * member-function pointer. The owner's onUpdate runs the current step, and a step moves on by
 * setting another or by clearing the pointer while a closing animation plays. That animation's
 * callback then chooses the next step, until the ending sets finished. Derived sheets supply the
 * stamp before these steps and the start of the next reward.
 */
#include "home/LoginBonusPanel.h"

#include "data/ini/ItemUtils.h"
#include "home/LoginBonusMessageLayer.h"
#include "home/LoginBonusMovies.h"
#include "home/LoginBonusRewardPlayer.h"
#include "ui/LWFNodeEx.h"

bool LoginBonusPanel::initWithFile(const std::string& path) {
    if (!engine::Layer::init()) return false;
    lwfNode = LoginBonusMovies::createCentred(path);
    if (!lwfNode) return false;
    addChild(lwfNode);
    return true;
}

void LoginBonusPanel::onUpdate(float dt) {
    // A step may replace the task while it runs; the new one first runs on the next update.
    if (task) (this->*task)(dt);
    // Cleared even when no step is set, so a tap during a closing animation does not carry over
    // into the next reward.
    touched = false;
}

std::string LoginBonusPanel::todayMessage(const std::string& reward, bool today) {
    return std::string(today ? "今日は" : "") + "「" + ItemUtils::GetName(reward) +
           "」をプレゼント！\nプレゼントから受け取ってください";
}

std::string LoginBonusPanel::specialMessage(const std::string& name) {
    return "特別報酬「" + name + "」をプレゼント！\nプレゼントから受け取ってください";
}

std::string LoginBonusPanel::nextMessage(const std::string& reward) {
    return "明日は「" + ItemUtils::GetName(reward) +
           "」をプレゼント！\n忘れずに取りに来てください\n\n※ログインボーナスは毎日5:00以降に更新されます";
}

// If creation fails the pointer stays null, so callers check the result and a later call tries
// again.
LoginBonusRewardPlayer* LoginBonusPanel::ensureRewardPlayer() {
    if (!rewardPlayer) {
        rewardPlayer = LoginBonusRewardPlayer::create();
        if (rewardPlayer) addChild(rewardPlayer);
    }
    return rewardPlayer;
}

LoginBonusMessageLayer* LoginBonusPanel::ensureMessageLayer() {
    if (!messageLayer) {
        messageLayer = LoginBonusMessageLayer::create();
        if (messageLayer) addChild(messageLayer, kMessageZ);
    }
    return messageLayer;
}

void LoginBonusPanel::setMessage(const std::string& text) {
    // Text set before the layer exists is lost, so the sheets create the layer first.
    if (messageLayer) messageLayer->setString(text);
}

void LoginBonusPanel::updateTask_TodayReward(float) {
    if (!touched || !rewardPlayer || rewardPlayer->playing) return;
    // Cleared before the closing call, so further taps cannot close the reward twice and a step
    // set by the callback is not overwritten.
    task = nullptr;
    rewardPlayer->endTodayReward([this] {
        // An empty special name skips the special reward and goes on to tomorrow's.
        if (source.specialName.empty()) {
            startNextReward();
            return;
        }
        rewardPlayer->startSpecialReward(source.specialImagePath);
        setMessage("おめでとうございます！");
        setTask(&LoginBonusPanel::updateTask_SpecialReward);
    });
}

void LoginBonusPanel::updateTask_SpecialReward(float) {
    if (!rewardPlayer) return;
    if (rewardPlayer->playing) {
        // A tap during the flash only skips it. The reward's name appears once the flash is idle,
        // and it takes another tap to move on.
        if (touched) rewardPlayer->skipSpecialReward();
        return;
    }
    setMessage(specialMessage(source.specialName));
    if (!touched) return;
    task = nullptr;
    rewardPlayer->endSpecialReward([this] { startNextReward(); });
}

void LoginBonusPanel::updateTask_NextReward(float) {
    if (!touched || !rewardPlayer || rewardPlayer->playing) return;
    task = nullptr;
    rewardPlayer->endNextReward([this] { startEnding(); });
}

void LoginBonusPanel::startEnding() {
    if (messageLayer) messageLayer->close(true);
    // The stamp step shares this counter, so it has to start again from zero.
    elapsed = 0;
    // Paid-leave plays of the monthly sheet skip the label but still wait out the same ending
    // time.
    if (playsEndLabel()) {
        lwf::Player* player = lwfNode->player();
        player->setActive(true);
        player->gotoAndPlayMovie(LWFNodeEx::kRoot, "end");
    }
    setTask(&LoginBonusPanel::updateTask_Ending);
}

void LoginBonusPanel::updateTask_Ending(float dt) {
    elapsed += dt;
    if (elapsed + 1e-5f < kEndingDuration) return;
    task = nullptr;
    // The owner polls this flag; with the task cleared, later updates change nothing more in the
    // sequence.
    finished = true;
}
