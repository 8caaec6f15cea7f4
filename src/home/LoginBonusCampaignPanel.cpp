/*
 * Plays the weekly sheet: it fills in the reward icons, stamps today's day, then moves through the
 * rewards using the base panel's steps. The stamp's end event, not a timer in the update, starts
 * the walk. The two waiting steps here each last one update: they set the text, start the reward
 * flash and hand over to the base step that waits for a tap.
 */
#include "home/LoginBonusCampaignPanel.h"

#include <algorithm>

#include "data/ini/ItemUtils.h"
#include "home/LoginBonusMessageLayer.h"
#include "home/LoginBonusRewardPlayer.h"
#include "ui/LWFNodeEx.h"

LoginBonusCampaignPanel* LoginBonusCampaignPanel::create() { return engine::createObject<LoginBonusCampaignPanel>(); }

bool LoginBonusCampaignPanel::init() { return initWithFile(kFile); }

void LoginBonusCampaignPanel::play(const DataSource& data, const std::vector<std::string>& rewards, bool isNewbie) {
    source = data;
    lwf::Player* player = lwfNode->player();
    player->setActive(true);
    // Rewards past the seventh are ignored and a shorter list leaves the remaining icons as they
    // are. Single digits are also what lets the image name carry a fixed zero: index 0 gives
    // graphic_icon_day01.png.
    const int icons = std::min<int>(static_cast<int>(rewards.size()), kDayIcons);
    for (int i = 0; i < icons; ++i) {
        lwfNode->replaceImage("graphic_icon_day0" + std::to_string(i + 1) + ".png", ItemUtils::createIconPath(rewards[i]));
    }
    lwfNode->replaceImage(LoginBonusRewardPlayer::kIconImage, source.specialImagePath);
    const char* kind = isNewbie ? "newbie" : "special";
    for (const char* path : {"_root.main_mc.base_sheet", "_root.main_mc.title", "_root.main_mc.stamp_base"}) {
        player->gotoAndStopMovie(path, kind);
    }
    const std::string day = "day" + std::to_string(source.day);
    // Registered before the movie is played, so the end event cannot be missed. Day 3 plays the
    // label day3 and waits for day3_end.
    lwfNode->setCommandEvent(day + "_end", [this](lwf::Movie*, lwf::Button*) {
        scheduleOnce([this](float) {
            // The layer has to exist before the next step, because setMessage drops its text
            // without one.
            ensureMessageLayer();
            if (messageLayer) messageLayer->open();
            setTask(&LoginBonusCampaignPanel::updateTask_WaitTodayReward);
        }, kStampEndDelay, "PanelStampEnd");
    }, this);
    player->gotoAndPlayMovie("_root.main_mc", day);
}

void LoginBonusCampaignPanel::updateTask_WaitTodayReward(float) {
    setTask(&LoginBonusPanel::updateTask_TodayReward);
    setMessage(todayMessage(source.todayReward, false));
    if (LoginBonusRewardPlayer* flash = ensureRewardPlayer()) flash->startTodayReward(source.todayReward, false);
}

void LoginBonusCampaignPanel::startNextReward() {
    // An empty next reward means there is no tomorrow to announce, so the sheet goes straight to
    // its ending.
    if (source.nextReward.empty()) {
        startEnding();
        return;
    }
    setTask(&LoginBonusCampaignPanel::updateTask_WaitNextReward);
}

void LoginBonusCampaignPanel::updateTask_WaitNextReward(float) {
    setTask(&LoginBonusPanel::updateTask_NextReward);
    setMessage(nextMessage(source.nextReward));
    if (rewardPlayer) rewardPlayer->startNextReward(source.nextReward);
}
