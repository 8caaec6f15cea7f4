/*
 * Drives a character movie whose motions are divided between two root frames, one for battle and
 * one for the rest, each with its own instance. The play methods here come down to
 * GotoAndPlayMovieWithNextLabelAndEndFunc, which looks up the label's frame, plays the label there
 * and listens for the event named after the label with "_end" added. eventHandler then starts the
 * next label, if one was given, and takes out the stored end callback to run it. Random motion
 * lists and the esoteric sequence are chains of such end callbacks.
 */
#include "ui/CharaViewBase.h"

#include <fmt/format.h>

#include "engine/RandomSource.h"
#include "ui/UiDataProvider.h"

namespace {

constexpr int kWeaponImageType = 2;

std::map<std::string, int> makeRootFrames() {
    // Motions outside battle.
    const char* const first[] = {
        "wait", "wait2", "walk1", "walk2", "run1", "run2", "run3", "run4", "run5", "run10", "fall_down1",
        "fall_down2", "fall_down3", "fall_down4", "jump", "step_back", "recession", "indication", "throw1",
        "throw2", "kick", "pick_up1", "magic_move", "magic_move_end", "pick_up2", "frightened", "stand_up1",
        "panic", "roar1", "roar2", "roar3", "roar4", "hurray", "hurray2", "joy", "joy2", "guts_pose", "think",
        "laugh1", "laugh2", "wear_dress1", "wear_dress2", "provocation", "yawn1", "yawn2", "stretch1", "stretch2",
        "sleep", "blacksmith", "run6", "run7", "possess", "possess_close", "drink", "umbrella1", "umbrella2",
        "umbrella3", "umbrella4", "run8", "run9", "umbrella5", "umbrella6"};
    // Battle motions.
    const char* const second[] = {
        "weapon_in", "attack_wait1", "attack_wait2", "attack_wait3", "attack_wait4", "weapon_out", "attack1",
        "attack2", "attack3", "attack4", "attack5", "attack6", "attack7", "attack7_end", "attack8", "attack9",
        "complex_attack1", "complex_attack2", "complex_attack3", "complex_attack4", "complex_attack5",
        "complex_attack6", "complex_attack7", "damage1", "damage2", "down1", "down2", "down3", "stand_up2", "skill",
        "charge1", "charge2", "charge3", "trigger1", "trigger2", "trigger3", "invocation1", "invocation2",
        "invocation3", "invocation4", "invocation5", "dolphin", "flowed", "attack_wait6", "attack_wait7",
        "attack_wait8", "attack_wait5", "attack10", "attack11", "attack12", "guard", "guard2", "death1", "death2",
        "ghost", "revival", "LR_attack1", "LR_attack2", "LR_attack3", "LR_attack4", "LR_attack5", "LR_attack6",
        "LR_attack7", "LR_attack8", "LR_attack9"};
    // The value is both the root frame to go to and the key of the instance in _kInstanceName:
    // "attack1" gives 2 and so "chara_battle". A label missing here is not played by
    // GotoAndPlayMovie.
    std::map<std::string, int> frames;
    for (const char* label : first) frames.emplace(label, 1);
    for (const char* label : second) frames.emplace(label, 2);
    return frames;
}

}  // namespace

const std::map<int, std::string> CharaViewBase::_kInstanceName = {{1, "chara"}, {2, "chara_battle"}};
const std::map<std::string, int> CharaViewBase::_kRootFrameNum = makeRootFrames();

CharaViewBase::~CharaViewBase() = default;

std::string CharaViewBase::createLabelEndEventName(const std::string& label) { return label + "_end"; }

void CharaViewBase::GotoAndPlayMovie(const std::string& label) { GotoAndPlayMovieWithNextLabelAndEndFunc(label, "", {}); }

void CharaViewBase::GotoAndPlayMovieWithNextLabel(const std::string& label, const std::string& nextLabel) {
    GotoAndPlayMovieWithNextLabelAndEndFunc(label, nextLabel, {});
}

void CharaViewBase::GotoAndPlayMovieWithEndFunc(const std::string& label, Callback endCallback) {
    GotoAndPlayMovieWithNextLabelAndEndFunc(label, "", std::move(endCallback));
}

void CharaViewBase::GotoAndPlayMovieWithNextLabelAndEndFunc(const std::string& labelIn, const std::string& nextLabel,
                                                            Callback endCallback) {
    // A copy: the label may be the next label itself, which is replaced first.
    const std::string label = labelIn;
    nextLabel_ = nextLabel;
    auto found = _kRootFrameNum.find(label);
    // An unknown label leaves the running motion alone and drops endCallback, but by now
    // nextLabel_ has been replaced.
    if (found == _kRootFrameNum.end()) return;
    const int frame = found->second;
    const std::string& instance = _kInstanceName.at(frame);
    player()->gotoAndPlayMovie(kRoot, frame);
    // The other family's instance may still wait for a motion asked of it earlier.
    for (const auto& [otherFrame, other] : _kInstanceName) {
        if (otherFrame != frame) cancelPlayWhenShown(std::string(kRoot) + "." + other);
    }
    gotoAndPlayWhenShown(std::string(kRoot) + "." + instance, label);
    // Registered even when the callback is empty: the handler is also what moves on to nextLabel_,
    // and the empty one clears a callback left over from an earlier play of this label.
    setEventhandlerWithFunc(createLabelEndEventName(label), std::move(endCallback));
    currentInstance_ = instance;
}

void CharaViewBase::setEventhandlerWithFunc(const std::string& eventName, Callback callback) {
    endCallbacks_[eventName] = std::move(callback);
    // Bound under this view, the event keeps a single handler however often it is registered.
    setCommandEvent(
        eventName, [this, eventName](lwf::Movie* movie, lwf::Button* button) { eventHandler(movie, button, eventName); },
        this);
}

void CharaViewBase::eventHandler(lwf::Movie*, lwf::Button*, const std::string& eventName) {
    // The next label starts before the callback runs, so a motion the callback asks for comes
    // later and takes its place. GotoAndPlayMovie clears nextLabel_, so the next label is followed
    // once and not repeated.
    if (!nextLabel_.empty()) GotoAndPlayMovie(nextLabel_);
    auto found = endCallbacks_.find(eventName);
    if (found == endCallbacks_.end() || !found->second) return;
    // Taken out before it runs: the callback may register the same event again.
    Callback callback = std::move(found->second);
    endCallbacks_.erase(found);
    callback();
}

void CharaViewBase::gotoAndPlayFromMotionListRandom(const std::vector<std::string>& labels,
                                                    const std::string& followLabel) {
    if (labels.empty()) return;
    const std::string& stream = randomStream_.empty() ? engine::RandomSource::kEngineStream : randomStream_;
    // The upper bound is included: three labels give an index of 0, 1 or 2. An empty list has
    // returned above, as its range would be 0 to -1.
    const auto index = engine::RandomSource::shared().uniformInt(0, static_cast<int64_t>(labels.size()) - 1, stream);
    const std::string label = labels[static_cast<size_t>(index)];
    GotoAndPlayMovie(label);
    // Must come after GotoAndPlayMovie, which registers an empty callback for the same event. The
    // lambda holds copies of the labels, since the caller's list may be gone when the motion ends.
    setEventhandlerWithFunc(createLabelEndEventName(label), [this, labels, followLabel] {
        if (followLabel.empty()) {
            gotoAndPlayFromMotionListRandom(labels, followLabel);
            return;
        }
        // With a follow label the two alternate: a random motion, the follow motion, another
        // random one, and so on until some other motion is started.
        GotoAndPlayMovie(followLabel);
        setEventhandlerWithFunc(createLabelEndEventName(followLabel),
                                [this, labels, followLabel] { gotoAndPlayFromMotionListRandom(labels, followLabel); });
    });
}

// At level 3 the sequence is trigger1, trigger2, trigger3, invocation3, then invocationCallback;
// startCallback runs at once, as soon as trigger1 has been asked for. The level must be 1 to 5,
// the invocation labels of the frame table; with another, no motion follows trigger3 and
// invocationCallback is not called.
void CharaViewBase::esotericStart(int level, Callback startCallback, Callback invocationCallback) {
    esotericLevel_ = level;
    invocationCallback_ = std::move(invocationCallback);
    gotoPlayEsotericTrigger(1);
    if (startCallback) startCallback();
}

void CharaViewBase::gotoPlayEsotericTrigger(int step) {
    GotoAndPlayMovieWithEndFunc(fmt::format("trigger{}", step), [this, step] { esotericTriggerCallback(step); });
}

void CharaViewBase::esotericTriggerCallback(int step) {
    if (step < 3) {
        gotoPlayEsotericTrigger(step + 1);
        return;
    }
    GotoAndPlayMovieWithEndFunc(fmt::format("invocation{}", esotericLevel_), [this] {
        // Moved out and cleared before the call, so the callback can start a new sequence without
        // having its new callback wiped; a moved-from function is not sure to be empty, hence the
        // nullptr.
        Callback invocation = std::move(invocationCallback_);
        invocationCallback_ = nullptr;
        if (invocation) invocation();
    });
}

void CharaViewBase::setDirection(CharaUtil::Direction direction) {
    if (direction == direction_) return;
    // Only kDirectionLeft is mirrored, so going from none to right changes the stored direction
    // but not the picture.
    setLwfFlipX(CharaUtil::checkFlipX(direction));
    direction_ = direction;
}

void CharaViewBase::replaceWeaponId(int weaponId) {
    if (weaponId == weaponId_) return;
    weaponId_ = weaponId;
    // An id of 0 or below passes an empty path and asks the data provider for nothing.
    const std::string path = weaponId <= 0 ? "" : UiDataProvider::get().equipmentImagePath(weaponId, kWeaponImageType);
    replaceImage(kWeaponImage, path);
}

bool CharaViewBase::isPlayingMovieDown1() const {
    const std::string label = getCurrentLabel(currentInstance_);
    // "down1_repeat" counts too, though it is not in the frame table and so cannot be asked for
    // through GotoAndPlayMovie.
    return label == "down1" || label == "down1_repeat";
}

bool CharaViewBase::isPlayingMovieDown2() const {
    const std::string label = getCurrentLabel(currentInstance_);
    return label == "down2" || label == "down2_repeat";
}

bool CharaViewBase::isPlayingDeath() const {
    const std::string label = getCurrentLabel(currentInstance_);
    return label == "death1" || label == "death2" || label == "ghost";
}

void CharaViewBase::lwfPause() { player()->setActive(false); }

void CharaViewBase::lwfResume() { player()->setActive(true); }

void CharaViewBase::registerTouchListener(bool swallow) {
    // The listener calls the three handlers below, which pass the touch on to the owner functions
    // together with this view; the result of onTouchBegan goes back to the listener.
    installTouchListener(
        this, swallow, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); });
}

bool CharaViewBase::onTouchBegan(engine::Touch* touch, engine::Event* event) { return ownerTouchBegan(touch, event, this); }

void CharaViewBase::onTouchMoved(engine::Touch* touch, engine::Event* event) { ownerTouchMoved(touch, event, this); }

void CharaViewBase::onTouchEnded(engine::Touch* touch, engine::Event* event) { ownerTouchEnded(touch, event, this); }
