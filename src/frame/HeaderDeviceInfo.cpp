/*
 * Shows the time and the battery level in a strip loaded from a layout. onEnter() looks up the
 * widgets, fills them once and schedules updateTime() and updateBattery(), and onExit() ends both
 * schedules. The battery goes through four states, and colour and blinking change only on the way
 * into or out of the lowest, so the previous state is kept between calls.
 */
#include "frame/HeaderDeviceInfo.h"

#include "data/master/GameUtils.h"
#include "engine/Fade.h"
#include "engine/LoopForever.h"
#include "engine/Series.h"
#include "engine/ui/BitmapText.h"
#include "lib/DateTime.h"
#include "lib/Device.h"
#include "ui/EngineUtils.h"

namespace {
constexpr engine::Color3 kLowBatteryColor{255, 0, 0};
constexpr uint8_t kBlinkOpacity = 64;
constexpr float kBlinkHalf = 0.5f;
}  // namespace

HeaderDeviceInfo* HeaderDeviceInfo::create() { return engine::createObject<HeaderDeviceInfo>(); }

bool HeaderDeviceInfo::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setPositionForDefault();
    return true;
}

// Zero without a root, so the positions below can still be worked out.
engine::Size HeaderDeviceInfo::rootSize() const { return root() ? root()->contentSize() : engine::Size(); }

void HeaderDeviceInfo::setPositionForDefault() {
    const engine::Size visible = EngineUtils::kVisibleSize;
    setPosition(visible.width * 0.56f, visible.height - rootSize().height - 4);
}

void HeaderDeviceInfo::setPositionForBattle() {
    const engine::Size visible = EngineUtils::kVisibleSize;
    setPosition(visible.width - rootSize().width, visible.height - rootSize().height);
}

void HeaderDeviceInfo::onEnter() {
    CSLoaderEx::onEnter();
    timeText_ = dynamic_cast<engine::ui::BitmapText*>(findChild("//time_bmpfont"));
    if (timeText_) {
        // Called directly as well, since the schedule brings its first call only after an
        // interval.
        updateTime(0);
        schedule([this](float dt) { updateTime(dt); }, kTimeInterval, "updateTime");
    }
    battery_ = findChild("//battery_icon");
    if (battery_) {
        // The Java side reports the level only while it is asked to; nothing else asks.
        if (qfn::Device::getBatteryLevel() < 0) qfn::Device::setBatteryMonitoringEnabled(true);
        // The bars go red and blink with their frame.
        battery_->setCascadeColor(true);
        battery_->setCascadeOpacity(true);
        updateBattery(0);
        schedule([this](float dt) { updateBattery(dt); }, kBatteryInterval, "updateBattery");
    }
}

void HeaderDeviceInfo::onExit() {
    unscheduleAll();
    CSLoaderEx::onExit();
}

void HeaderDeviceInfo::updateTime(float) {
    const time_t now = static_cast<time_t>(GameUtils::now());
    // The text is left alone when the clock still gives the second shown last.
    if (now == lastTime_ || !timeText_) return;
    lastTime_ = now;
    timeText_->setString(qfn::DateTime::format("H:i", now));
}

void HeaderDeviceInfo::updateBattery(float) {
    // Until the first report the level is unknown (-1), which is no empty battery.
    if (!battery_ || qfn::Device::getBatteryLevel() < 0) return;
    // Shows all bars first, so that a rising level brings back those hidden earlier. Returning
    // false lets the walk go on to the next bar.
    battery_->enumerateChildren("battery_lv.*", [](engine::Node* bar) {
        bar->setVisible(true);
        return false;
    });
    auto hide = [this](const char* name) {
        if (engine::Node* bar = battery_->childByName(name)) bar->setVisible(false);
    };
    const float level = qfn::Device::getBatteryLevel() * 100.0f;
    int state = 4;
    // The limits build on one another: a level of 25 falls below 80 and 30, hides two bars and
    // ends in state 2, while 5 hides all three and ends in state 1.
    if (level < 80) {
        hide("battery_lv3");
        state = 3;
    }
    if (level < 30) {
        hide("battery_lv2");
        state = 2;
    }
    if (level < 6) {
        hide("battery_lv1");
        state = 1;
    }
    // Started only on entering the state; otherwise each reading would add another endless blink.
    if (state == 1 && batteryState_ != 1) {
        battery_->setColor(kLowBatteryColor);
        auto* blink = engine::LoopForever::create(engine::Series::create(
            {engine::Fade::to(kBlinkHalf, kBlinkOpacity), engine::Fade::to(kBlinkHalf, 255)}));
        blink->setTag(kBlinkActionTag);
        battery_->runAction(blink);
    } else if (state != 1 && batteryState_ == 1) {
        battery_->setColor(engine::Color3::white());
        battery_->stopAllActions();
        // The blink may have been stopped halfway through a fade, so full opacity is restored by
        // hand.
        battery_->setOpacity(255);
    }
    batteryState_ = state;
}
