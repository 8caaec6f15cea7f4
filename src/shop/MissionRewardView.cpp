/*
 * Shows a list of rewards one after another in a movie that covers the screen. doAnimation() picks
 * the showable strings and start() plays the entry of the first; update() then waits for a touch,
 * has end() play the exit, and goes on to the next reward or calls the done callback. `_state`
 * tells which stage is on, while `_isPlaying` holds the sequence back until the current clip has
 * stopped. Movie events decide when the two labels appear.
 */
#include "shop/MissionRewardView.h"

#include <cstdlib>

#include "data/ini/ItemUtils.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Fade.h"
#include "engine/TouchListener.h"
#include "lib/StrUtils.h"
#include "lwf/Movie.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"

MissionRewardView* MissionRewardView::create() { return engine::createObject<MissionRewardView>(); }

bool MissionRewardView::init() {
    if (!engine::Layer::init()) return false;
    _animation = LWFNodeEx::create(kFile);
    if (_animation) {
        const engine::Size visible = EngineUtils::kVisibleSize;
        const float stageWidth = _animation->player()->stageWidth();
        // The shared reward movie's stage is the design area.
        _animation->setScale(stageWidth > 0 ? visible.width / stageWidth : 1.0f);
        _animation->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        // Idle until playFlash() activates it, so an unused view draws nothing.
        _animation->player()->setActive(false);
        addChild(_animation);
        for (const char* event : {"start1_end", "end1_end", "start2_end", "end2_end"}) {
            // Clears the flag as soon as a clip reports its end; update() also clears it when it
            // finds the root movie stopped.
            _animation->setCommandEvent(event, [this](lwf::Movie*, lwf::Button*) { _isPlaying = false; }, this);
        }
        // The text members are read when the event fires, not now, so each reward brings its own
        // texts.
        _animation->setCommandEvent("mission_name_in", [this](lwf::Movie*, lwf::Button*) { startInfoLabel(_infoText); },
                                    this);
        for (const char* event : {"item_name_in", "shougou_name_in"}) {
            _animation->setCommandEvent(event, [this](lwf::Movie*, lwf::Button*) { startNameLabel(_nameText); }, this);
        }
    }
    auto* listener = engine::TouchListener::createFor(this, &MissionRewardView::onTouchBegan);
    // A movie that does not load is tolerated, but without the listener no reward could be
    // dismissed, so creation fails.
    if (!listener) return false;
    listener->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, this);
    scheduleUpdate();
    return true;
}

float MissionRewardView::animationScale() const { return _animation ? _animation->scaleX() : 1.0f; }

namespace {

// A reward string whose kind is a number and which names an id: what the movie can show.
bool isShowable(const std::string& reward) {
    // "3:20:5" passes; "3" lacks an id, ":20" has an empty kind and "a3:20" a kind that is not a
    // number.
    const std::vector<std::string> fields = qfn::StrUtils::split(reward, ":");
    if (fields.size() < 2 || fields.front().empty()) return false;
    for (char c : fields.front()) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

void MissionRewardView::doAnimation(const std::string& rewards, std::function<void()> done) {
    // Unreadable strings (an empty text among them) have nothing to show and are left out.
    _rewards.clear();
    for (std::string& reward : qfn::StrUtils::split(rewards, ",")) {
        if (isShowable(reward)) _rewards.push_back(std::move(reward));
    }
    _index = 0;
    _doneCallback = std::move(done);
    // With nothing to show the callback runs inside this call, so a caller must be ready for it
    // before doAnimation() returns.
    if (_rewards.empty()) {
        if (_doneCallback) _doneCallback();
        return;
    }
    start(_rewards.front());
}

void MissionRewardView::start(const std::string& reward) {
    if (_animation) {
        lwf::Player* player = _animation->player();
        // True for the last reward: with 3 of them, index 2 gives 2 + 1 == 3. The clip that
        // announces a further reward is then hidden as it loads.
        if (_index + 1 == _rewards.size()) {
            player->setLoadCommand(kNextClip, [](lwf::Movie* movie) { movie->setVisible(false); });
        } else {
            // A view played again (the beginner board's) shows the marker again before a last one.
            player->setLoadCommand(kNextClip, nullptr);
            player->setMovieVisible(kNextClip, true);
        }
    }
    // atoi() stops at the first colon, so "3:20:5" gives 3.
    const int kind = std::atoi(reward.c_str());
    _infoText = kCaption;
    // With its amount, as every reward popup shows it: "ゴールド" alone would not say what was paid.
    _nameText = ItemUtils::GetNameWithNum(reward);
    if (kind == kDegreeKind) {
        // The state is set before the clip starts, because startNameLabel() places the name by it.
        // This kind gets no icon.
        _state = kStateDegree;
        playFlash("start2");
        return;
    }
    _state = kStateItem;
    replaceIcon(ItemUtils::createIconPath(reward));
    playFlash("start1");
}

void MissionRewardView::end() {
    const bool degree = _state == kStateDegree;
    // Any other state means there is nothing on show or the exit is already running.
    if (!degree && _state != kStateItem) return;
    _state = degree ? kStateDegreeLeaving : kStateItemLeaving;
    for (LabelEx* label : {_infoLabel, _nameLabel}) {
        // A label is null until its movie event has fired once. Faded labels stay as children and
        // are reused for the next reward.
        if (label) label->runAction(engine::Fade::out(kLabelFade));
    }
    playFlash(degree ? "end2" : "end1");
}

void MissionRewardView::playFlash(const std::string& label) {
    // Set even without a movie; update() then finds no root, clears it, and the rewards can still
    // be touched through.
    _isPlaying = true;
    if (!_animation) return;
    lwf::Player* player = _animation->player();
    player->setActive(true);
    player->gotoAndPlayMovie(LWFNodeEx::kRoot, label);
}

void MissionRewardView::replaceIcon(const std::string& iconPath) {
    if (_animation) _animation->replaceImage(kIconImage, iconPath);
}

bool MissionRewardView::onTouchBegan(engine::Touch*, engine::Event*) {
    _isTouched = true;
    // While idle the touch is refused and goes on to the screen below; during a reward it is
    // taken.
    return _state != kStateIdle;
}

void MissionRewardView::update(float dt) {
    engine::Layer::update(dt);
    if (_isPlaying) {
        lwf::Movie* root = _animation ? _animation->player()->rootMovie() : nullptr;
        // A touch during the entry is kept for the frame after it.
        if (root && root->isPlaying()) return;
        _isPlaying = false;
        return;
    }
    // Reached once the exit clip has stopped. With 2 rewards, index 0 becomes 1 and starts the
    // second; then 1 becomes 2 and ends the sequence.
    if (_state == kStateItemLeaving || _state == kStateDegreeLeaving) {
        ++_index;
        if (_index < _rewards.size()) {
            start(_rewards[_index]);
        } else {
            // Idle before the callback, because the callback may start a new sequence that sets
            // its own state.
            _state = kStateIdle;
            // The movie holds its last frame when it stops: idle, it draws nothing again, as before
            // its first reward, or its band and icon would stay over the screen it was shown on.
            if (_animation) _animation->player()->setActive(false);
            if (_doneCallback) {
                // The callback may remove this view.
                engine::Handle<MissionRewardView> self(this);
                // Moved out first: a callback that calls doAnimation() again stores a new one,
                // which clearing the member afterwards would wipe out.
                std::function<void()> done = std::move(_doneCallback);
                _doneCallback = nullptr;
                done();
            }
        }
    } else if ((_state == kStateItem || _state == kStateDegree) && _isTouched) {
        end();
    }
    // Drops a touch made during the exit clip, so it does not dismiss the reward that has just
    // started.
    _isTouched = false;
}

void MissionRewardView::startInfoLabel(const std::string& text) {
    if (!_infoLabel) {
        _infoLabel = LabelEx::create("", 1);
        if (!_infoLabel) return;
        _infoLabel->setTextColor({255, 255, 0, 255});
        _infoLabel->setAnchor({0, 0.5f});
        const float height = _animation ? _animation->getLwfContentSize().height : 0;
        // Set once, when the label is made. A content height of 960 at scale 0.5 gives 240 + 29 =
        // 269.
        _infoLabel->setPosition(23, height * animationScale() * 0.5f + 29);
        addChild(_infoLabel);
    }
    _infoLabel->setText(text);
    // A reused label may still be visible or half faded, so the fade-in starts from zero.
    _infoLabel->setOpacity(0);
    _infoLabel->runAction(engine::Fade::in(kLabelFade));
}

void MissionRewardView::startNameLabel(const std::string& text) {
    if (!_nameLabel) {
        _nameLabel = LabelEx::create("", 1);
        if (!_nameLabel) return;
        _nameLabel->setTextColor({255, 255, 255, 255});
        _nameLabel->setAnchor({0.5f, 0.5f});
        addChild(_nameLabel);
    }
    const engine::Size size = _animation ? _animation->getLwfContentSize() : engine::Size();
    const float x = size.width * animationScale() * 0.5f;
    const float y = size.height * animationScale() * 0.5f;
    // Placed anew each time, since one sequence can mix both kinds: a degree's name sits at the
    // centre, an item's 45 lower, each with its own font size.
    if (_state == kStateDegree) {
        _nameLabel->setPosition(x, y);
        _nameLabel->setFontSize(kDegreeFontSize);
    } else {
        _nameLabel->setPosition(x, y - 45);
        _nameLabel->setFontSize(kItemFontSize);
    }
    _nameLabel->setText(text);
    _nameLabel->setOpacity(0);
    _nameLabel->runAction(engine::Fade::in(kLabelFade));
}
