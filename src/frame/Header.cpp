/*
 * Keeps the top bar's figures in step with the user tables. init() loads the layout, binds the
 * counters and gauges to its widgets and fills them in. From then on update() asks the clock for
 * the recovered points each frame, hands the reading to counters and gauges and moves them one
 * step, while a kEventUpdate event reloads the figures through setHeaderUI(). PImpl holds this
 * state and Header forwards to it; the heading pictures and the level gauge are built by Header
 * itself. The update listener is registered in onEnter() and taken away in onExit().
 */
#include "frame/Header.h"

#include <string>

#include "core/SceneBase.h"
#include "data/ini/UserExpTableIni.h"
#include "data/master/GameUtils.h"
#include "data/user/UserData.h"
#include "data/user/UserStatus.h"
#include "engine/ClippingNode.h"
#include "engine/CustomListener.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Move.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Visibility.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "lib/StrUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/EngineUtils.h"
#include "ui/EventListenerTouchLongPress.h"
#include "ui/LWFNodeEx.h"
#include "frame/ActPtClock.h"
#include "frame/CountUpLabel.h"
#include "frame/GaugeTween.h"

namespace {

constexpr engine::Color3 kOverColor{255, 127, 0};
constexpr float kGaugeRise = 55.0f;
constexpr float kGaugeRiseDuration = 2.5f;

// The player's tables are asked afresh each time: a reload of the user tables replaces them, so
// nothing of theirs is kept from one frame to the next.
const UserDataValueEx& playerRecord() {
    static const UserDataValueEx empty;
    const UserDataValueEx* record = UserData::getOrCreate()->getValue();
    return record ? *record : empty;
}

const UserStatusValueEx& statusRecord() {
    static const UserStatusValueEx empty;
    const UserStatusValueEx* record = UserStatus::getOrCreate()->getValue();
    return record ? *record : empty;
}

// A level without a row counts as 0 experience, so callers have to cope with a span of zero or
// less.
int expOf(int level) {
    const UserExpTableIni::ExpData* data = UserExpTableIni::getOrCreate()->getExpData(level);
    return data ? data->exp : 0;
}

// How far the player is through the current level, 0 to 1; 1 at the top of the table.
float levelProgress(int level, int exp) {
    // Asked first, since the top level has no next row to measure against.
    if (level >= UserExpTableIni::getOrCreate()->getMaxLevel()) return 1.0f;
    const int next = expOf(level + 1);
    const int base = expOf(level);
    const int span = next - base;
    // Guards the division below, also when a missing row has made one of the ends 0.
    if (span <= 0) return 1.0f;
    // With a base of 100, a next level at 300 and 150 points of experience, the span is 200 and
    // 150 are left, which gives (200 - 150) / 200 = 0.25.
    const int left = next - exp;
    return static_cast<float>(span - left) / static_cast<float>(span);
}

// The heading pictures of Header::HeadingType 0 to 5, and the home view the buttons open
// (-1: a plain picture).
struct Heading {
    const char* name;
    int homeView;
};
// Indexed directly by the heading type, so the order has to follow the enum, and a new type needs
// its row at the same place.
constexpr Heading kHeadings[] = {
    {"summons", -1}, {"land", -1}, {"equipment", 2}, {"character", 1}, {"house", 0}, {"shop", 4},
};

}  // namespace

// ---- the private part ----

class Header::PImpl {
public:
    explicit PImpl(Header* owner) : owner_(owner) {}
    // The listener's callback holds this object, so it must not stay with the dispatcher after the
    // object is gone. After an onExit() this finds nothing left to do.
    ~PImpl() { removeUpdateListener(); }

    bool init();
    void setHeaderUI(bool animate);
    void update(float dt);
    void openPlayerStatusInfoPopup();
    void addUpdateListener();
    void removeUpdateListener();

    Header* owner_;
    CSLoaderEx* layout_ = nullptr;  // a child of the owner
    // Made on first use and kept on the screen layer; held so that it outlives a screen layer
    // that lets it go first.
    engine::Handle<CSPopup> statusPopup_;
    ActPtClock clock_;
    CountUpLabel stoneCounter_;
    CountUpLabel moneyCounter_;
    CountUpLabel actPtCounter_;
    GaugeTween gauge_;
    GaugeTween overGauge_;
    // Not null exactly while the listener is registered; adding and removing both rely on that.
    engine::CustomListener* updateListener_ = nullptr;  // held by the dispatcher
    // The whole percentages last handed to the gauges. applyGauges() compares new readings with
    // them to tell whether anything has moved.
    int lastGaugePercent_ = 0;
    int lastOverGaugePercent_ = 0;
    engine::Node* levelGaugeMovie_ = nullptr;  // a descendant of the owner
    // Found once by its name path: the search is too dear for every frame.
    engine::ui::BitmapText* countdown_ = nullptr;  // a descendant of the layout

private:
    void applyGauges(const ActPtClock::Reading& reading, bool immediate);
    void showActPt(const ActPtClock::Reading& reading);
    void writeCountdown(const std::string& text);
};

bool Header::PImpl::init() {
    // Has to be set before setHeaderUI() runs, which uses the layout without a check.
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return false;
    owner_->addChild(layout_);
    stoneCounter_.bind(layout_->searchChild<engine::ui::BitmapText>("base.stone_num"));
    moneyCounter_.bind(layout_->searchChild<engine::ui::BitmapText>("base.game_money_num"));
    actPtCounter_.bind(layout_->searchChild<engine::ui::BitmapText>("base.actpt_num"));
    gauge_.bind(layout_->searchChild<engine::ui::LoadingBar>("base.actpt_gauge"));
    overGauge_.bind(layout_->searchChild<engine::ui::LoadingBar>("base.actpt_over_gauge"));
    countdown_ = layout_->searchChild<engine::ui::BitmapText>("base.actpt_after_time");
    // Empties both bars at once. applyGauges() ignores a reading equal to the last one, so a first
    // reading of 0 would otherwise leave the fill that the layout file gives them.
    gauge_.setTarget(static_cast<float>(lastGaugePercent_), false);
    overGauge_.setTarget(static_cast<float>(lastOverGaugePercent_), false);
    setHeaderUI(false);

    // A layout without the tagged node still makes a working header, just one without the long
    // press.
    engine::Node* area = layout_->root() ? layout_->root()->childByTag(kLongPressTag) : nullptr;
    if (area) {
        auto* press = EventListenerTouchLongPress::create();
        press->_longPressTime = kLongPressTime;
        press->_longPressCallback = [this] { openPlayerStatusInfoPopup(); };
        engine::Director::shared().eventDispatcher().addNodeListener(press, area);
    }
    return true;
}

// Takes all figures from the user tables again. It serves both the first fill, without animation,
// and the update event, where the counters run to the new values.
void Header::PImpl::setHeaderUI(bool animate) {
    const UserDataValueEx& player = playerRecord();
    const UserStatusValueEx& status = statusRecord();
    stoneCounter_.setTarget(player.getRealMoneyPoint(), animate);
    moneyCounter_.setTarget(player.getGameMoney(), animate);
    // The maximum is optional in the layout, so the label is looked up before it is written.
    if (layout_->searchChild("base.actpt_max")) {
        layout_->setLabelString("base.actpt_max", std::to_string(status.getActptMax()));
    }
    const long now = GameUtils::now();
    // The clock is loaded before it is evaluated, and both calls get the same time, so the reading
    // belongs to the values just loaded.
    clock_.reload(status.getActpt(), status.getActptOver(), status.getActptMax(), status.getActptRecDate(), now);
    const ActPtClock::Reading reading = clock_.evaluate(now);
    // Points the clock has regained are passed back to the user status, from which the next
    // reload() takes its start.
    if (reading.regained) UserStatus::getOrCreate()->updateLocalActPt(reading.points, now);
    actPtCounter_.setTarget(reading.points, animate);
    showActPt(reading);
    // The flag is turned round here: applyGauges() asks whether to jump, not whether to animate.
    applyGauges(reading, !animate);
    writeCountdown(reading.countdown);
}

// The frame time is ignored: gauges and counters move by one step per call, so their speed follows
// the frame rate.
void Header::PImpl::update(float) {
    const long now = GameUtils::now();
    const ActPtClock::Reading reading = clock_.evaluate(now);
    if (reading.regained) UserStatus::getOrCreate()->updateLocalActPt(reading.points, now);
    actPtCounter_.setTarget(reading.points, true);
    showActPt(reading);
    applyGauges(reading, false);
    writeCountdown(reading.countdown);

    // The steps come after the new targets, so that a change starts moving in the same frame in
    // which it is read.
    stoneCounter_.step();
    moneyCounter_.step();
    actPtCounter_.step();
    gauge_.step();
    overGauge_.step();

    // An open popup follows the recovery as well. Only the action points are refreshed here; its
    // other figures stay as they were when it was opened.
    if (statusPopup_ && statusPopup_->isVisible()) {
        CSPopup* popup = statusPopup_.get();
        popup->setLabelString("Popup.ActPt.Frame.Current", std::to_string(reading.points));
        popup->setLabelColor("Popup.ActPt.Frame.Current",
                             reading.points > clock_.maximum() ? engine::Color4(kOverColor, 255) : engine::Color4(0, 0, 0, 255));
        popup->setProgressBarPercent("Popup.ActPt.Gauge", static_cast<float>(reading.gauge));
        popup->setProgressBarPercent("Popup.ActPt.OverGauge", static_cast<float>(reading.over));
        popup->setLabelStringFromInt("Popup.ActPt.AfterMin", reading.minutesToFull);
    }
}

void Header::PImpl::showActPt(const ActPtClock::Reading& reading) {
    // The colour tells points above the maximum from normal ones; a reading equal to the maximum
    // still counts as normal.
    if (engine::ui::BitmapText* text = actPtCounter_.text()) {
        text->setColor(reading.points > clock_.maximum() ? kOverColor : engine::Color3::white());
    }
}

// The over-gauge follows only once the gauge has arrived, and only when the gauge itself moved:
// a rise that leaves the gauge full leaves the over-gauge as it is.
void Header::PImpl::applyGauges(const ActPtClock::Reading& reading, bool immediate) {
    // This runs every frame, so an unchanged gauge has to stop here. Setting the same target again
    // would take 15 % of the remaining way as the new step, and the bar would creep towards its
    // target ever more slowly.
    if (reading.gauge == lastGaugePercent_) return;
    lastGaugePercent_ = reading.gauge;
    gauge_.setTarget(static_cast<float>(reading.gauge), !immediate);
    if (reading.over == lastOverGaugePercent_) return;
    lastOverGaugePercent_ = reading.over;
    const float over = static_cast<float>(reading.over);
    // Runs from gauge_.step() once the gauge has arrived, so even an immediate change reaches the
    // over-gauge only with the next update(). The value is copied because the reading is gone by
    // then, and a later change replaces a completion that is still waiting.
    gauge_.setCompletion([this, over, immediate] { overGauge_.setTarget(over, !immediate); });
}

void Header::PImpl::writeCountdown(const std::string& text) {
    if (countdown_) countdown_->setString(text);
}

void Header::PImpl::openPlayerStatusInfoPopup() {
    // Asks the owner through its virtual getter, so a subclass can decide whether the popup may
    // open.
    if (!owner_->getTouchEnable()) return;
    if (!statusPopup_) {
        CSPopup* popup = CSPopup::create(kStatusPopupFile, "Popup", {"CloseBtn"});
        if (!popup) return;
        popup->setCloseButtonCallback("CloseBtn");
        // The popup belongs to the screen rather than to the header, so it does not move with the
        // header's slide. A scene without the tagged screen layer takes it directly, and without a
        // running scene nothing opens.
        engine::Scene* scene = engine::Director::shared().runningScene();
        engine::Node* screen = scene ? scene->childByTag(SceneBase::kSceneTag) : nullptr;
        if (!screen) screen = scene;
        if (!screen) return;
        screen->addChild(popup);
        // Stored only after it has found a parent; an attempt that ends earlier leaves the handle
        // empty, and the next press starts afresh.
        statusPopup_ = popup;
    }
    CSPopup* popup = statusPopup_.get();
    const UserDataValueEx& player = playerRecord();
    const UserStatusValueEx& status = statusRecord();
    // The texts are written at each opening, also when the popup is used again, because the tables
    // may have changed since.
    popup->setLabelString("Popup.Name.Text", player.getName());
    popup->setLabelStringFromInt("Popup.Lv.Frame.Num", status.getLv());
    // The stored points and those above the maximum are two values in the table but one number on
    // screen, so 50 and 12 show as 62. While the popup is visible, update() writes the clock's
    // figure over it.
    popup->setLabelStringFromInt("Popup.ActPt.Frame.Current", status.getActpt() + status.getActptOver());
    popup->setLabelStringFromInt("Popup.ActPt.Frame.Max", status.getActptMax());
    popup->setLabelString("Popup.Stone.Num", player.getRealMoneyPoint(), CSLoaderEx::Item);
    popup->setLabelString("Popup.Money.Num", player.getGameMoney(), CSLoaderEx::Sheet);
    popup->setLabelString("Popup.FriendCoin.Num", player.getFriendPoint(), CSLoaderEx::Sheet);
    popup->setLabelString("Popup.Ring.Num", player.getRingNum(), CSLoaderEx::Item);

    const int level = status.getLv();
    // These defaults are what the top level shows: nothing left to earn and a full bar.
    int left = 0;
    float percent = 100.0f;
    if (level < UserExpTableIni::getOrCreate()->getMaxLevel()) {
        const int next = expOf(level + 1);
        const int base = expOf(level);
        left = next - status.getExp();
        // The same share as in levelProgress(), but in percent: a base of 100, a next level at 300
        // and 150 points give 50 / 200, hence 25. A span of zero or less shows a full bar.
        percent = next > base ? static_cast<float>((next - base) - left) / static_cast<float>(next - base) * 100.0f : 100.0f;
    }
    popup->setLabelStringFromInt("Popup.Lv.あと.AfterExp", left);
    popup->setProgressBarPercent("Popup.Lv.Gauge", percent);

    popup->setLocalZ(kStatusPopupZ);
    popup->open();
}

void Header::PImpl::addUpdateListener() {
    // A second registration would overwrite the only pointer to the first, which could then no
    // longer be removed.
    if (updateListener_) return;
    updateListener_ = engine::Director::shared().eventDispatcher().addCustomListener(
        kEventUpdate, [this](engine::CustomEvent*) { setHeaderUI(true); }, 1);
}

void Header::PImpl::removeUpdateListener() {
    if (!updateListener_) return;
    engine::Director::shared().eventDispatcher().removeListener(updateListener_);
    // Cleared so that the destructor does not remove the same listener again and onEnter() can
    // register a new one.
    updateListener_ = nullptr;
}

// ---- the header ----

Header::Header() : impl_(std::make_unique<PImpl>(this)) {}

// Defined here, where PImpl is complete: the unique_ptr needs the whole class to delete it.
Header::~Header() = default;

Header* Header::create() { return engine::createObject<Header>(); }

Header* Header::create(HeadingType type) {
    Header* header = create();
    if (header) header->setHeadingIcon(type);
    return header;
}

Header* Header::createWithoutStartView() {
    Header* header = create();
    if (!header) return nullptr;
    header->setPosition(0, kHiddenOffset);
    header->startView(0.2f);
    return header;
}

bool Header::init() {
    if (!Node::init()) return false;
    return impl_->init();
}

void Header::startView(float duration) {
    setVisible(true);
    runAction(engine::Move::to(duration, engine::Vec2(0, 0)));
}

// Hiding comes second in the series, or the slide would not be seen. The header stays in the tree,
// and startView() makes it visible again.
void Header::endView(float duration) {
    runAction(engine::Series::create({engine::Move::to(duration, engine::Vec2(0, kHiddenOffset)), engine::Visibility::hide()}));
}

void Header::setHeadingIcon(int type) {
    if (type == kHeadingLevelGauge) {
        setLevelGauge();
        return;
    }
    // The type is a plain int and indexes the table below, so values outside it must be turned
    // away first.
    if (type < 0 || type > kHeadingShop) return;
    const Heading& heading = kHeadings[type];
    const std::string image = std::string("image/header/") + heading.name + ".png";
    engine::Node* icon = nullptr;
    if (heading.homeView < 0) {
        icon = engine::Sprite::create(image);
    } else if (engine::ui::Button* button = engine::ui::Button::create(image)) {
        const int view = heading.homeView;
        // The callback keeps a copy of the view number and no pointer to the header or the table
        // row.
        button->setTouchEventCallback([view](engine::ui::Widget*, engine::ui::TouchEventType event) {
            if (event != engine::ui::TouchEventType::Ended) return;
            SceneBase::replaceRootScene("home", SceneArgs{{"view", engine::Value(view)}}, kTransitionAnimationLoading);
        });
        icon = button;
    }
    if (!icon) return;
    const engine::Size size = icon->contentSize();
    icon->setAnchor({0.5f, 0.5f});
    // The anchor is the centre, so half the size moves the picture fully into the corner: one of
    // 100 by 60 on a screen 640 high stands at (50, 610).
    icon->setPosition(size.width / 2, EngineUtils::kVisibleSize.height - size.height / 2);
    addChild(icon);
}

// Builds the gauge from layers added back to front: foundation, clipped liquid, glass, the lv
// picture and the number. Without the foundation there is nothing to hang them on; a failure of a
// later layer leaves the others standing.
void Header::setLevelGauge() {
    const std::string material = kGaugeMaterial;
    const float scale = engine::Director::shared().contentScaleFactor();
    engine::Sprite* foundation = engine::Sprite::create(material + "foundation.png");
    if (!foundation) return;
    foundation->setAnchor({0, 1});
    foundation->setPosition(0, EngineUtils::kVisibleSize.height);
    addChild(foundation);

    // The centre is given in image pixels and divided by the content scale: at a factor of 2 it
    // lies at 36.5.
    const engine::Vec2 centre(73.0f / scale, 73.0f / scale);
    engine::Sprite* mask = engine::Sprite::create(material + "mask.png");
    engine::ClippingNode* clip = engine::ClippingNode::create(mask);
    if (clip) {
        clip->setAlphaThreshold(0);
        clip->setPosition(centre);
        foundation->addChild(clip);
        if (LWFNodeEx* liquid = LWFNodeEx::create(kGaugeMovie)) {
            liquid->setScale(0.5f);
            liquid->setPositionY(-10);
            clip->addChild(liquid);
            const UserStatusValueEx& status = statusRecord();
            // The liquid starts low and rises by its share of the full height: a progress of 0.25
            // lifts it 13.75 units. Level and experience are read just once here, so a later
            // update event does not move it.
            const float rise = levelProgress(status.getLv(), status.getExp()) * kGaugeRise;
            liquid->runAction(engine::Move::by(kGaugeRiseDuration, engine::Vec2(0, rise)));
            impl_->levelGaugeMovie_ = liquid;
        }
    }
    if (engine::Sprite* glass = engine::Sprite::create(material + "glass.png")) {
        glass->setPosition(centre);
        foundation->addChild(glass);
    }
    if (engine::Sprite* lv = engine::Sprite::create(material + "lv.png")) {
        lv->setPosition(centre.x, centre.y + 6);
        foundation->addChild(lv);
    }
    // The digit image is cut into cells of 29 by 29, the first of which is the character 0.
    if (engine::Label* number = engine::Label::createCharMap(kLevelDigits, 29, 29, U'0',
                                                             std::to_string(statusRecord().getLv()))) {
        number->setPosition(centre.x, centre.y - 12);
        number->setScale(0.8f);
        foundation->addChild(number);
    }
}

void Header::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    impl_->addUpdateListener();
}

// Stops the frame updates and the event callback, so a header off screen does no work; onEnter()
// starts both again.
void Header::onExit() {
    Node::onExit();
    unscheduleUpdate();
    impl_->removeUpdateListener();
}

void Header::update(float dt) { impl_->update(dt); }

CSLoaderEx* Header::layout() const { return impl_->layout_; }
// Null until the popup has been opened for the first time.
CSPopup* Header::statusPopup() const { return impl_->statusPopup_.get(); }
const CountUpLabel& Header::stoneCounter() const { return impl_->stoneCounter_; }
const CountUpLabel& Header::moneyCounter() const { return impl_->moneyCounter_; }
const CountUpLabel& Header::actPtCounter() const { return impl_->actPtCounter_; }
const GaugeTween& Header::gauge() const { return impl_->gauge_; }
const GaugeTween& Header::overGauge() const { return impl_->overGauge_; }
const ActPtClock& Header::clock() const { return impl_->clock_; }
engine::Node* Header::levelGaugeMovie() const { return impl_->levelGaugeMovie_; }
void Header::openPlayerStatusInfoPopup() { impl_->openPlayerStatusInfoPopup(); }
