/*
 * Steps through a list of script events frame by frame, sending touches and keys to the director's
 * dispatcher and text to the focused entry. A call of beforeFrame first moves on a hold or drag
 * under way, then plays lines until one is not due yet, is still waiting or has begun a press.
 * Points given as node names are looked up in the live tree when their line starts. A failure or
 * an end line makes later calls do nothing. The frame counts passed in must not go backwards,
 * since elapsed times are unsigned differences.
 */
#include "host/InputPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyEvent.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TouchEvent.h"
#include "engine/ui/TextEntry.h"
#include "host/SceneTreePrinter.h"

namespace host {

namespace {

engine::EventDispatcher& dispatcher() { return engine::Director::shared().eventDispatcher(); }

// A class matches with or without its namespace: "ui::Button" answers to both "ui::Button" and
// "Button".
bool names(const engine::Node& node, const std::string& target) {
    if (node.name() == target) return true;
    const std::string cls = SceneTreePrinter::className(node);
    if (cls == target) return true;
    const size_t colon = cls.rfind("::");
    if (colon != std::string::npos && cls.compare(colon + 2, std::string::npos, target) == 0) return true;
    return SceneTreePrinter::labelText(node) == target;
}

// Walks the shown part of the tree in drawing order, keeping the last (front-most) match.
void findIn(engine::Node* node, const std::string& target, engine::Node*& found) {
    // A hidden node hides its whole subtree, so a visible child under it is not found either.
    if (!node->isVisible()) return;
    std::vector<engine::Node*> children = node->children();
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->localZ() != b->localZ() ? a->localZ() < b->localZ() : a->arrivalOrder() < b->arrivalOrder();
    });
    auto child = children.begin();
    // Children below zero draw before their parent.
    for (; child != children.end() && (*child)->localZ() < 0; ++child) findIn(*child, target, found);
    // A later match replaces an earlier one, so a matching child at z 0 or above wins over its
    // matching parent, and a child below zero loses to it.
    if (names(*node, target)) found = node;
    for (; child != children.end(); ++child) findIn(*child, target, found);
}

}  // namespace

// A frame length of zero or less falls back to a thirtieth of a second, which keeps the division
// in framesFor valid.
InputPlayer::InputPlayer(std::vector<InputEvent> events, float frameSeconds, Hooks hooks)
    : events_(std::move(events)), frameSeconds_(frameSeconds > 0 ? frameSeconds : 1.0f / 30), hooks_(std::move(hooks)) {}

engine::Node* InputPlayer::findShown(const std::string& target) {
    engine::Director& director = engine::Director::shared();
    engine::Node* found = nullptr;
    if (engine::Scene* scene = director.runningScene()) findIn(scene, target, found);
    // The overlay is searched last, so its match replaces one from the scene.
    if (engine::Node* overlay = director.notificationNode()) findIn(overlay, target, found);
    return found;
}

engine::Vec2 InputPlayer::centreOf(const engine::Node& node) {
    const engine::Size& size = node.contentSize();
    return node.nodeToWorldTransform().apply(engine::Vec2(size.width / 2, size.height / 2));
}

// Rounds to the nearest frame but gives at least one: at 1/30 s a frame, 0.5 s is 15 frames and 0
// s is 1, so a release comes at least a frame after its press.
uint64_t InputPlayer::framesFor(float seconds) const {
    return std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(seconds / frameSeconds_)));
}

void InputPlayer::fail(const InputEvent& event, const std::string& what) {
    failure_ = fmt::format("line {}: {}", event.line, what);
}

bool InputPlayer::resolve(const InputPoint& point, engine::Vec2& out) {
    if (point.target.empty()) {
        out = point.point;
        return true;
    }
    // The lookup happens once per point; a node that moves afterwards is not followed.
    engine::Node* node = findShown(point.target);
    if (!node) return false;
    out = centreOf(*node);
    return true;
}

void InputPlayer::beforeFrame(uint64_t frame) {
    if (failed() || endRequested_) return;
    // The line of a press stays current until its release; only then does next_ move on, and lines
    // due in the same frame can follow.
    if (pressing_) {
        if (!continuePress(frame)) return;
        lastEnd_ = frame;
        ++next_;
    }
    while (next_ < events_.size() && !failed() && !endRequested_) {
        const InputEvent& event = events_[next_];
        // A frame mark already passed plays as soon as the previous line has ended: with lastEnd_
        // at 10, "@5" is due at 10 and "+5" at 15.
        const uint64_t due = event.timing == InputEvent::Timing::AtFrame ? std::max(event.frames, lastEnd_)
                                                                          : lastEnd_ + event.frames;
        if (frame < due) return;
        // Waits and repeated taps share this branch: both stay on their line until the target is
        // shown, or is no longer shown when `gone` is set.
        if (event.action == InputEvent::Action::Wait || event.every > 0) {
            if (!waiting_) {
                waiting_ = true;
                waitStart_ = frame;
            }
            const bool shown = findShown(event.target) != nullptr;
            if (shown == event.gone) {
                if (frame - waitStart_ >= event.limit) {
                    // The limit is tested before the tap, so no tap is made on the frame that
                    // times out.
                    fail(event, fmt::format("\"{}\" was {} after {} frames", event.target,
                                            event.gone ? "still shown" : "not shown", event.limit));
                } else if (event.every > 0 && (frame - waitStart_) % event.every == 0) {
                    // Each tap takes the next of the line's points in turn.
                    const size_t turn = static_cast<size_t>((frame - waitStart_) / event.every) % (event.also.size() + 1);
                    if (turn == 0) {
                        start(event, frame);
                    } else {
                        // Works on a copy, so the stored event keeps its first point for the next
                        // round.
                        InputEvent next = event;
                        next.from = event.also[turn - 1];
                        start(next, frame);
                    }
                }
                return;
            }
            // Cleared so that the next wait counts from its own first frame. A target already in
            // the wanted state ends the line without a tap.
            waiting_ = false;
        } else if (!start(event, frame) || pressing_) {
            return;
        }
        lastEnd_ = frame;
        ++next_;
    }
}

bool InputPlayer::start(const InputEvent& event, uint64_t frame) {
    using A = InputEvent::Action;
    engine::Vec2 from, to;
    if (event.action == A::Tap || event.action == A::Hold || event.action == A::Drag) {
        if (!resolve(event.from, from)) {
            fail(event, fmt::format("no \"{}\" is shown", event.from.target));
            return false;
        }
        // A hold keeps both ends equal, which is how continuePress knows to send no moves.
        to = from;
        if (event.action == A::Drag && !resolve(event.to, to)) {
            fail(event, fmt::format("no \"{}\" is shown", event.to.target));
            return false;
        }
    }
    const bool typing = event.action == A::Type || event.action == A::Text || event.action == A::Return ||
                        event.action == A::Backspace;
    // Checked before the switch, so nothing is typed when the line fails.
    if (typing && !engine::ui::TextEntry::focused()) {
        fail(event, "no text field has the focus");
        return false;
    }
    switch (event.action) {
        case A::Idle: break;
        case A::Tap:
            dispatcher().handleTouch(engine::TouchPhase::Began, kTouchId, from);
            dispatcher().handleTouch(engine::TouchPhase::Ended, kTouchId, from);
            break;
        // Only the press is sent here; continuePress sends the rest from the next frame on.
        case A::Hold:
        case A::Drag:
            dispatcher().handleTouch(engine::TouchPhase::Began, kTouchId, from);
            pressing_ = true;
            pressStart_ = frame;
            pressFrames_ = framesFor(event.seconds);
            pressFrom_ = from;
            pressTo_ = to;
            break;
        case A::Type: engine::ui::TextEntry::type(event.text); break;
        case A::Text:
            engine::ui::TextEntry::type(event.text);
            // The field may have closed its entry on the text; the return then has nowhere to go.
            if (engine::ui::TextEntry::focused()) engine::ui::TextEntry::pressReturn();
            break;
        case A::Return: engine::ui::TextEntry::pressReturn(); break;
        case A::Backspace: engine::ui::TextEntry::backspace(); break;
        case A::Back:
            dispatcher().handleKey(engine::KeyCode::Back, true);
            dispatcher().handleKey(engine::KeyCode::Back, false);
            break;
        case A::Wait: break;
        case A::Shot:
            if (hooks_.shot) hooks_.shot(event.text);
            break;
        case A::Tree:
            if (hooks_.tree) hooks_.tree(event.line);
            break;
        // The caller still counts this line as played, then its loop stops on the flag.
        case A::End: endRequested_ = true; break;
    }
    return true;
}

bool InputPlayer::continuePress(uint64_t frame) {
    const uint64_t elapsed = frame - pressStart_;
    const bool drag = pressFrom_ != pressTo_;
    if (elapsed >= pressFrames_) {
        // The last move lands exactly on the end point before the release there.
        if (drag) dispatcher().handleTouch(engine::TouchPhase::Moved, kTouchId, pressTo_);
        dispatcher().handleTouch(engine::TouchPhase::Ended, kTouchId, pressTo_);
        pressing_ = false;
        return true;
    }
    if (drag) {
        // A drag of 15 frames is a fifth of the way along when 3 have elapsed.
        const float t = static_cast<float>(elapsed) / static_cast<float>(pressFrames_);
        dispatcher().handleTouch(engine::TouchPhase::Moved, kTouchId, pressFrom_ + (pressTo_ - pressFrom_) * t);
    }
    return false;
}

}  // namespace host
