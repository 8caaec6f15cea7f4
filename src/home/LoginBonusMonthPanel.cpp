/*
 * Runs the monthly sheet, from marking the days already received to stamping today's and showing
 * the rewards. The owner assigns the source, calls prepare, and then either shows the sheet or
 * starts one of the play methods. The single-day plays wait out the stamp in updateTask_Stamp and
 * then join the base panel's reward steps, while the range version goes directly to the ending.
 * Time advances only through the owner's onUpdate calls.
 */
#include "home/LoginBonusMonthPanel.h"

#include <cstdio>
#include <ctime>

#include "data/ini/ItemUtils.h"
#include "home/LoginBonusMessageLayer.h"
#include "home/LoginBonusRewardPlayer.h"
#include "lib/DateTime.h"
#include "lwf/Movie.h"
#include "ui/LWFNodeEx.h"

namespace {

// A missing parent or child movie is skipped, so a sheet without one of these parts still loads.
void stopAt(lwf::Movie* parent, const std::string& name, const std::string& label) {
    if (lwf::Movie* movie = parent ? parent->search(name) : nullptr) movie->gotoAndStop(label);
}

std::string stampPath(int day) { return "_root.main_mc.stamp_day" + std::to_string(day); }

}  // namespace

LoginBonusMonthPanel* LoginBonusMonthPanel::create() { return engine::createObject<LoginBonusMonthPanel>(); }

bool LoginBonusMonthPanel::init() { return initWithFile(kFile); }

void LoginBonusMonthPanel::prepare(int daysInMonth, const std::vector<std::string>& rewards,
                                   const std::vector<int>& salariedDays) {
    lwf::Player* player = lwfNode->player();
    // The labels are set from the load command because the child movies can be searched only once
    // the sheet exists.
    player->setLoadCommand("_root.main_mc", [daysInMonth](lwf::Movie* sheet) {
        stopAt(sheet, "base_sheet", "month");
        stopAt(sheet, "title", "month_" + qfn::DateTime::format("n", std::time(nullptr)));
        stopAt(sheet, "stamp_base", "month");
        for (int day = 28; day <= 31; ++day) {
            const std::string name = "day_" + std::to_string(day);
            // In a 30-day month, day_31_stamp stops at "non" while days 28 to 30 stop at their own
            // labels.
            stopAt(sheet, name + "_stamp", daysInMonth < day ? std::string("non") : name);
        }
    });
    // The list is captured by value because the event fires after prepare has returned; source.day
    // is read only at that moment.
    lwfNode->setCommandEvent("date_select", [this, salariedDays](lwf::Movie*, lwf::Button*) {
        size_t next = 0;
        // Marks the days before today and leaves today's cell for play. The list is walked once
        // beside the days, so it must be ascending, without duplicates and starting at 1 or later.
        // With {2, 4} and today the 5th, days 1 and 3 get "got", and 2 and 4 get "yuukyuu_get".
        for (int day = 1; day < source.day; ++day) {
            const bool salaried = next < salariedDays.size() && salariedDays[next] == day;
            if (salaried) ++next;
            lwfNode->player()->gotoAndStopMovie(stampPath(day), salaried ? "yuukyuu_get" : "got");
        }
    }, this);
    char name[32];
    for (size_t d = 0; d < rewards.size(); ++d) {
        // Days are counted from 1 and padded to two digits: index 0 becomes day01 and index 9
        // becomes day10.
        std::snprintf(name, sizeof name, "graphic_icon_day%02d.png", static_cast<int>(d + 1));
        lwfNode->replaceImage(name, ItemUtils::createIconPath(rewards[d]));
    }
    lwfNode->replaceImage(kSpecialImage, source.specialImagePath);
}

void LoginBonusMonthPanel::activate() { lwfNode->player()->setActive(true); }

void LoginBonusMonthPanel::show() {
    activate();
    lwfNode->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "start");
}

void LoginBonusMonthPanel::play() {
    // With no reward for today nothing starts: the current step and the finished flag stay as they
    // were.
    if (source.todayReward.empty()) return;
    activate();
    touched = false;
    // The mode picks the stamp's duration, the wording of the message and whether the ending plays
    // the sheet's "end" label.
    salariedMode = false;
    elapsed = 0;
    lwfNode->player()->gotoAndPlayMovie("_root.main_mc", "day" + std::to_string(source.day));
    setTask(&LoginBonusMonthPanel::updateTask_Stamp);
}

void LoginBonusMonthPanel::playSalaried() {
    if (source.todayReward.empty()) return;
    activate();
    touched = false;
    salariedMode = true;
    elapsed = 0;
    lwfNode->player()->gotoAndPlayMovie(stampPath(source.day), "yuukyuu");
    setTask(&LoginBonusMonthPanel::updateTask_Stamp);
}

void LoginBonusMonthPanel::playSalaried(int fromDay, int count) {
    activate();
    touched = false;
    salariedMode = true;
    elapsed = 0;
    // The range excludes its end: from day 3 with a count of 2, days 3 and 4 are stamped, all at
    // the same time.
    for (int day = fromDay; day < fromDay + count; ++day) lwfNode->player()->gotoAndPlayMovie(stampPath(day), "yuukyuu");
    // No reward or message follows here, so the panel is finished once the ending time has passed,
    // counted from the elapsed reset above.
    setTask(&LoginBonusPanel::updateTask_Ending);
}

void LoginBonusMonthPanel::updateTask_Stamp(float dt) {
    elapsed += dt;
    // The small allowance keeps rounding in the summed frame times from costing one more frame.
    if (elapsed + 1e-5f < (salariedMode ? kSalariedStampDuration : kStampDuration)) return;
    setTask(&LoginBonusPanel::updateTask_TodayReward);
    if (LoginBonusRewardPlayer* flash = ensureRewardPlayer()) flash->startTodayReward(source.todayReward, salariedMode);
    if (LoginBonusMessageLayer* message = ensureMessageLayer()) {
        message->setString(todayMessage(source.todayReward, !salariedMode));
        message->open();
    }
}

void LoginBonusMonthPanel::startNextReward() {
    if (source.nextReward.empty()) {
        startEnding();
        return;
    }
    if (rewardPlayer) rewardPlayer->startNextReward(source.nextReward);
    setMessage(nextMessage(source.nextReward));
    setTask(&LoginBonusPanel::updateTask_NextReward);
}

// Drops the reward flash and the message so that the sheet can be played again. Clearing the
// pointers makes the ensure methods create new children, and clearing finished stops the owner
// from reading the previous run's end.
void LoginBonusMonthPanel::reset() {
    if (rewardPlayer) rewardPlayer->removeFromParent();
    if (messageLayer) messageLayer->removeFromParent();
    rewardPlayer = nullptr;
    messageLayer = nullptr;
    finished = false;
}
