/*
 * Plays one segment of the reward movie at a time and reports when it is over. A start operation
 * sets the icon and, except for the special reward, the texts, then jumps to a label; events in
 * the movie bring the text labels in and clear `playing`. `update` also watches the movie itself,
 * and it runs the waiting end callback once `playing` is false. Without a movie the sequence still
 * goes on: one update clears `playing` and the next runs the callback.
 */
#include "home/LoginBonusRewardPlayer.h"

#include "data/ini/ItemUtils.h"
#include "engine/Fade.h"
#include "home/LoginBonusMovies.h"
#include "lwf/Movie.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"

LoginBonusRewardPlayer* LoginBonusRewardPlayer::create() { return engine::createObject<LoginBonusRewardPlayer>(); }

bool LoginBonusRewardPlayer::init() {
    if (!engine::Layer::init()) return false;
    lwfNode = LoginBonusMovies::createCentred(kFile);
    if (lwfNode) {
        addChild(lwfNode);
        lwf::Player* player = lwfNode->player();
        // The special segments have no event here; `update` notices their end by the frame or by
        // the movie having stopped.
        for (const char* event : {"start1_end", "end1_end", "start3_end", "end3_end"}) {
            lwfNode->setCommandEvent(event, [this](lwf::Movie*, lwf::Button*) { playing = false; }, this);
        }
        // The text members are read when the event fires, so a start operation has to fill them
        // before it plays its segment.
        lwfNode->setCommandEvent("mission_name_in", [this](lwf::Movie*, lwf::Button*) { startInfoLabel(infoText); }, this);
        lwfNode->setCommandEvent("item_name_in", [this](lwf::Movie*, lwf::Button*) { startNameLabel(nameText); }, this);
        player->setLoadCommand("_root.next", [](lwf::Movie* movie) { movie->setVisible(false); });
    }
    scheduleUpdate();
    return true;
}

float LoginBonusRewardPlayer::nodeScale() const { return lwfNode ? lwfNode->scaleX() : 1.0f; }

void LoginBonusRewardPlayer::startTodayReward(const std::string& reward, bool salaried) {
    infoText = salaried ? kSalariedHeadline : kTodayHeadline;
    nameText = ItemUtils::GetName(reward);
    replaceIcon(ItemUtils::createIconPath(reward));
    playFlash("start1");
}

void LoginBonusRewardPlayer::startNextReward(const std::string& reward) {
    infoText = kNextHeadline;
    nameText = ItemUtils::GetName(reward);
    replaceIcon(ItemUtils::createIconPath(reward));
    playFlash("start3");
}

void LoginBonusRewardPlayer::startSpecialReward(const std::string& imagePath) {
    // The special reward has no headline or name of its own here, so the text members keep their
    // last values.
    replaceIcon(imagePath);
    playFlash("start4");
}

void LoginBonusRewardPlayer::endTodayReward(std::function<void()> callback) {
    // A callback still waiting from an earlier end operation is replaced and will not run.
    endCallback = std::move(callback);
    endInfoLabel();
    endNameLabel();
    playFlash("end1");
}

void LoginBonusRewardPlayer::endNextReward(std::function<void()> callback) {
    endCallback = std::move(callback);
    endInfoLabel();
    endNameLabel();
    playFlash("end3");
}

void LoginBonusRewardPlayer::endSpecialReward(std::function<void()> callback) {
    endCallback = std::move(callback);
    playFlash("end4");
}

void LoginBonusRewardPlayer::skipSpecialReward() {
    // Jumps to frame 536, which `update` takes as the end of the segment, so `playing` falls on
    // the next update.
    if (lwfNode) lwfNode->player()->gotoAndStopMovie(LWFNodeEx::kRoot, kSpecialEndFrame);
}

void LoginBonusRewardPlayer::replaceIcon(const std::string& imagePath) {
    if (lwfNode) lwfNode->replaceImage(kIconImage, imagePath);
}

void LoginBonusRewardPlayer::playFlash(const std::string& label) {
    // Set even without a movie, so that an end callback still waits for `update` and is not run
    // from inside the operation that was given it.
    playing = true;
    if (!lwfNode) return;
    lwf::Player* player = lwfNode->player();
    player->setActive(true);
    player->gotoAndPlayMovie(LWFNodeEx::kRoot, label);
}

void LoginBonusRewardPlayer::startInfoLabel(const std::string& text) {
    // The label is made and placed once; later calls only change its text and fade it in again.
    if (!infoLabel) {
        infoLabel = LabelEx::create("", 1);
        if (!infoLabel) return;
        addChild(infoLabel);
        infoLabel->setTextColor({255, 255, 0, 255});
        infoLabel->setAnchor({0, 0.5f});
        const float height = lwfNode ? lwfNode->getLwfContentSize().height : 0;
        // The label sits 29 above the middle of the scaled movie: a height of 960 at scale 0.5
        // gives 240 + 29 = 269.
        infoLabel->setPosition(23, height * nodeScale() * 0.5f + 29);
    }
    infoLabel->setText(text);
    // A reused label may still be visible, so it is hidden before the new text fades in.
    infoLabel->setOpacity(0);
    infoLabel->runAction(engine::Fade::in(kLabelFade));
}

void LoginBonusRewardPlayer::startNameLabel(const std::string& text) {
    if (!nameLabel) {
        nameLabel = LabelEx::create("", 1);
        if (!nameLabel) return;
        addChild(nameLabel);
        const engine::Size size = lwfNode ? lwfNode->getLwfContentSize() : engine::Size();
        // Centred, 45 below the middle: a movie of 640 by 960 at scale 1 gives (320, 435).
        nameLabel->setPosition(size.width * nodeScale() * 0.5f, size.height * nodeScale() * 0.5f - 45);
        nameLabel->setAnchor({0.5f, 0.5f});
        nameLabel->setTextColor({255, 255, 255, 255});
    }
    nameLabel->setText(text);
    nameLabel->setOpacity(0);
    nameLabel->runAction(engine::Fade::in(kLabelFade));
}

void LoginBonusRewardPlayer::endInfoLabel() {
    if (infoLabel) infoLabel->runAction(engine::Fade::out(kLabelFade));
}

void LoginBonusRewardPlayer::endNameLabel() {
    if (nameLabel) nameLabel->runAction(engine::Fade::out(kLabelFade));
}

void LoginBonusRewardPlayer::update(float dt) {
    engine::Layer::update(dt);
    if (playing) {
        lwf::Movie* root = lwfNode ? lwfNode->player()->rootMovie() : nullptr;
        if (!root || root->currentFrame() == kSpecialEndFrame || !root->isPlaying()) playing = false;
    } else if (endCallback) {
        // The callback is moved out and the member cleared before the call, because the callback
        // may start another end operation, and clearing afterwards would wipe out the new one.
        std::function<void()> callback = std::move(endCallback);
        endCallback = nullptr;
        callback();
    }
}
