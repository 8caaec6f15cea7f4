/*
 * Runs a movie from a start to its end event. init() loads the movie hidden, subclasses bind their
 * events to it, start() stores the callback and plays the root, and the bound event leads to
 * eventEnd(), which hides the node and calls back. Every step that touches the movie checks for it
 * first, since loading may have failed.
 */
#include "battle/view/BattleLWFBase.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/SystemUtils.h"

BattleLWFBase::~BattleLWFBase() = default;

bool BattleLWFBase::init(const std::string& path, int frame) {
    if (!initWithoutCreate()) return false;
    createLWFNodeEx(path, frame);
    return true;
}

bool BattleLWFBase::initWithoutCreate() {
    if (!engine::Node::init()) return false;
    setVisible(false);
    return true;
}

void BattleLWFBase::createLWFNodeEx(const std::string& path, int frame) {
    LWFNodeEx* node = LWFNodeEx::create(path);
    if (!node) {
        engine::Log::warning("battle", "no movie at " + path);
        return;
    }
    // The old movie goes only once the new one has loaded, so a failed load keeps the one in
    // place.
    if (lwfNode_) removeChild(lwfNode_);
    lwfNode_ = node;
    addChild(node);
    // A content scale factor of 2 gives a movie scale of 0.5.
    const float scale = 1.0f / engine::Director::shared().contentScaleFactor();
    node->setLwfScale(scale, scale);
    lwf::Player* player = node->player();
    player->stopMovie(LWFNodeEx::kRoot);
    if (frame != 0) player->gotoAndStopMovie(LWFNodeEx::kRoot, frame);
}

void BattleLWFBase::start(const std::string& label, Callback callback) {
    setVisible(true);
    endCallback_ = std::move(callback);
    if (!lwfNode_) return;
    if (label.empty()) {
        lwfNode_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, 1);
    } else {
        lwfNode_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, label);
    }
}

void BattleLWFBase::addEventHandler(const std::string& eventName, LWFNodeEx::CommandCallback handler) {
    // The handler goes to the movie held at this moment and is dropped without one, so bind after
    // createLWFNodeEx().
    if (lwfNode_) lwfNode_->setCommandEvent(eventName, std::move(handler), this);
}

void BattleLWFBase::eventEnd() {
    if (lwfNode_) lwfNode_->player()->stopMovie(LWFNodeEx::kRoot);
    setVisible(false);
    if (!endCallback_) return;
    // The callback may take this node off the screen, and may start it again.
    engine::Handle<BattleLWFBase> keep(this);
    // Called through a copy, because a start() inside the callback replaces endCallback_ while the
    // function is still running.
    Callback callback = endCallback_;
    callback();
}

void BattleLWFBase::setFrameRate(int rate) {
    if (lwfNode_) lwfNode_->player()->setFrameRate(static_cast<float>(rate));
}

void BattleLWFBase::addEndEvent(const std::string& eventName) {
    addEventHandler(eventName, [this](lwf::Movie*, lwf::Button*) { eventEnd(); });
}

lwf::Movie* BattleLWFBase::searchMovie(const std::string& name) const {
    return lwfNode_ ? lwfNode_->player()->searchMovieInstance(name) : nullptr;
}

void BattleLWFBase::stopMovieAt(const std::string& name, int frame) {
    if (lwf::Movie* movie = searchMovie(name)) movie->gotoAndStop(frame);
}

void BattleLWFBase::playMovieAt(const std::string& name, int frame) {
    if (lwf::Movie* movie = searchMovie(name)) movie->gotoAndPlay(frame);
}

void BattleLWFBase::stopTwoDigits(const std::string& tensMovie, const std::string& onesMovie, unsigned number) {
    // The digits come ones first: 42 gives 2 and 4, so the tens movie stops at frame 5 and the
    // ones movie at frame 3. Above 99 only the last two digits count, and 105 shows 0 and 5.
    const std::vector<int> digits = SystemUtils::getDecomposeNumber(static_cast<int>(number % 100));
    stopMovieAt(tensMovie, number >= 10 ? digitFrame(digits.size() > 1 ? digits[1] : 0) : kBlankDigitFrame);
    stopMovieAt(onesMovie, digitFrame(digits.empty() ? 0 : digits[0]));
}
