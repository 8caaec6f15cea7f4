/*
 * Routes touch, key and custom events to registered listeners. Listeners are stored by channel
 * (kind plus custom name) with a second index by node, and add() and detach() keep the two in
 * step. A dispatch takes a sorted snapshot from ordered() and asks canHear() before each call, so
 * callbacks may add, remove or pause listeners while it runs. Touches go further: handleTouch()
 * keeps one Touch per id in progress, and dispatchTouch() records who took it at Began, so that
 * later phases go to those takers.
 */
#include "engine/EventDispatcher.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/CustomEvent.h"
#include "engine/CustomListener.h"
#include "engine/Director.h"
#include "engine/KeyListener.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"

namespace engine {

namespace {

// One level of a node's place in the drawing order. Under a parent come the children with a
// negative z, then the parent itself, then the other children, each group by z and arrival.
struct DrawStep {
    int group;  // 0: child drawn before its parent, 1: the node itself, 2: child drawn after
    int z;
    unsigned arrival;
    // Fields compare in declaration order, so moving one changes the drawing order this type
    // describes.
    auto operator<=>(const DrawStep&) const = default;
};

// The path of draw steps from the root down to `node`; null when the node's tree is neither the
// running scene nor the overlay node. Comparing two paths compares drawing order.
std::optional<std::vector<DrawStep>> drawPath(const Node* node) {
    std::vector<DrawStep> path;
    const Node* n = node;
    // Climbs to the top of the tree, leaving n on it. The topmost node adds no step here because
    // its rank comes from being the scene or the overlay.
    for (; n->parent(); n = n->parent()) {
        path.push_back({n->localZ() < 0 ? 0 : 2, n->localZ(), n->arrivalOrder()});
    }
    const Director& director = Director::shared();
    int root;
    if (n == director.runningScene()) {
        root = 0;
    } else if (n == director.notificationNode()) {
        root = 1;  // the overlay is drawn after every scene
    } else {
        return std::nullopt;
    }
    path.push_back({root, 0, 0});
    // The steps were gathered from the node upwards, but vectors compare from the front, so the
    // root's step has to come first.
    std::reverse(path.begin(), path.end());
    // Closes the path with the node itself, which places it between its children. For a parent P
    // in the scene with child A at z -1 and child B at z 2, the second steps have group 0 for A, 1
    // for P and 2 for B, so A < P < B.
    path.push_back({1, 0, 0});
    return path;
}

// Who a listener is, for the touch log: its node's class and name, or its fixed priority.
std::string describeListener(const EventListener* listener) {
    const Node* node = listener->target();
    if (!node) return "a listener at priority " + std::to_string(listener->fixedPriority());
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : typeid(*node).name();
    // __cxa_demangle allocates its result with malloc, or returns null on failure, which free()
    // accepts.
    std::free(demangled);
    if (!node->name().empty()) text += " \"" + node->name() + "\"";
    return text;
}

// Keeps the dispatch depth right however a callback leaves.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    int& depth_;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    // Listeners kept elsewhere must not believe they are still registered.
    for (auto& [channel, listeners] : channels_) {
        for (auto& listener : listeners) {
            listener->registered_ = false;
            listener->target_ = nullptr;
        }
    }
}

// ---- registration ----

EventDispatcher::Channel EventDispatcher::channelOf(const EventListener* listener) {
    // detach() computes this key again to find the listener's list, so a custom listener's name
    // must stay the same while it is registered.
    if (listener->kind() == EventKind::Custom) {
        return {EventKind::Custom, static_cast<const CustomListener*>(listener)->eventName()};
    }
    return {listener->kind(), {}};
}

bool EventDispatcher::addNodeListener(EventListener* listener, Node* node) {
    if (!node) return false;
    return add(listener, node, 0);
}

bool EventDispatcher::addFixedListener(EventListener* listener, int priority) {
    // Priority 0 selects the drawing-order band in ordered(), where the comparison dereferences a
    // draw path that a listener without a node does not have.
    if (priority == 0) return false;
    return add(listener, nullptr, priority);
}

CustomListener* EventDispatcher::addCustomListener(const std::string& name, std::function<void(CustomEvent*)> handler,
                                                   int priority) {
    CustomListener* listener = CustomListener::create(name, std::move(handler));
    // Priority 0 also ends in null, because addFixedListener() refuses it.
    if (!listener || !addFixedListener(listener, priority)) return nullptr;
    return listener;
}

bool EventDispatcher::add(EventListener* listener, Node* node, int priority) {
    // The flag sits on the listener itself, so one listener can be registered once at a time,
    // under one node or one priority.
    if (!listener || listener->registered_) return false;
    if (listener->kind() == EventKind::Custom && static_cast<CustomListener*>(listener)->eventName().empty()) {
        return false;
    }
    listener->registered_ = true;
    listener->target_ = node;
    listener->priority_ = priority;
    // A fresh number for each registration. It breaks ties in ordered(), and it lets canHear()
    // tell a listener that was removed and added again from the one a running dispatch took down.
    listener->registration_ = nextRegistration_++;
    // This list holds the owning handle while byNode_ holds bare pointers, so an entry there must
    // be gone before the handle is dropped.
    channels_[channelOf(listener)].emplace_back(listener);
    if (node) byNode_[node].push_back(listener);
    return true;
}

void EventDispatcher::setFixedPriority(EventListener* listener, int priority) {
    if (!listener || !listener->registered_) return;
    // As in addFixedListener(), 0 needs a node whose drawing order can be followed.
    if (priority == 0 && !listener->target_) return;
    // Order is worked out afresh for each event, so nothing needs re-sorting; a dispatch already
    // under way keeps the order it started with.
    listener->priority_ = priority;
}

void EventDispatcher::detach(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // Cleared at the start, so a running dispatch that still holds this listener in its snapshot
    // skips it in canHear().
    listener->registered_ = false;
    if (Node* node = listener->target_) {
        auto it = byNode_.find(node);
        if (it != byNode_.end()) {
            std::erase(it->second, listener);
            if (it->second.empty()) byNode_.erase(it);
        }
        listener->target_ = nullptr;
    }
    auto channel = channels_.find(channelOf(listener));
    if (channel == channels_.end()) return;
    // Last: this may drop the final reference to the listener.
    Handle<EventListener> keep(listener);
    std::erase_if(channel->second, [listener](const Handle<EventListener>& l) { return l.get() == listener; });
    // Dropping the emptied list invalidates iterators to it, which is why the bulk removals
    // collect their listeners before detaching.
    if (channel->second.empty()) channels_.erase(channel);
}

void EventDispatcher::detachAll(const std::vector<EventListener*>& listeners) {
    // Retains the whole batch up front, so that releasing one listener cannot free another still
    // waiting to be detached.
    std::vector<Handle<EventListener>> kept(listeners.begin(), listeners.end());
    for (auto& listener : kept) detach(listener.get());
}

void EventDispatcher::removeListener(EventListener* listener) { detach(listener); }

void EventDispatcher::forSubtree(Node* target, bool recursive, const std::function<void(Node*)>& fn) {
    fn(target);
    if (!recursive) return;
    // A copy: nothing here changes the tree, but the walk must not depend on that.
    std::vector<Node*> children = target->children();
    for (Node* child : children) forSubtree(child, true, fn);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Called from the node's destructor too, where only the pointer may be used (non-recursive).
    forSubtree(target, recursive, [this](Node* node) {
        // Pauses are keyed by address, so one left behind could silence a later node allocated at
        // the same place. For a node that lives on, removing its listeners ends its pause as well.
        pausedTargets_.erase(node);
        auto it = byNode_.find(node);
        if (it == byNode_.end()) return;
        // A copy, because detach() edits this vector and erases its map entry once it is empty.
        std::vector<EventListener*> listeners = it->second;
        detachAll(listeners);
    });
}

void EventDispatcher::removeCustomListeners(const std::string& name) {
    auto it = channels_.find({EventKind::Custom, name});
    if (it == channels_.end()) return;
    std::vector<EventListener*> listeners;
    for (auto& l : it->second) listeners.push_back(l.get());
    detachAll(listeners);
}

void EventDispatcher::removeListenersOfKind(EventKind kind) {
    std::vector<EventListener*> listeners;
    for (auto& [channel, list] : channels_) {
        if (channel.kind != kind) continue;
        for (auto& l : list) listeners.push_back(l.get());
    }
    detachAll(listeners);
}

void EventDispatcher::removeAllListeners() {
    std::vector<EventListener*> listeners;
    for (auto& [channel, list] : channels_) {
        for (auto& l : list) listeners.push_back(l.get());
    }
    detachAll(listeners);
}

size_t EventDispatcher::listenerCount(EventKind kind) const {
    size_t count = 0;
    for (auto& [channel, list] : channels_) {
        // Counts registrations, including listeners that are disabled, paused or off stage.
        if (channel.kind == kind) count += list.size();
    }
    return count;
}

// ---- pausing ----

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Marks the nodes that are in the subtree now; a child added later is not paused by this call.
    forSubtree(target, recursive, [this](Node* node) { pausedTargets_.insert(node); });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    // Pauses are a set and not a count, so one resume ends however many pauses came before.
    forSubtree(target, recursive, [this](Node* node) { pausedTargets_.erase(node); });
}

// ---- ordering ----

std::vector<EventDispatcher::Call> EventDispatcher::ordered(const Channel& channel) const {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return {};

    struct Entry {
        EventListener* listener;
        int band;  // 0: fixed negative, 1: drawing order, 2: fixed positive
        const std::vector<DrawStep>* path;
    };
    // One path per node, however many listeners it has. Entries point into the values, which
    // std::map leaves in place as it grows.
    std::map<const Node*, std::optional<std::vector<DrawStep>>> paths;
    std::vector<Entry> entries;
    for (const auto& handle : it->second) {
        EventListener* l = handle.get();
        const std::vector<DrawStep>* path = nullptr;
        if (l->target_) {
            auto found = paths.find(l->target_);
            if (found == paths.end()) found = paths.emplace(l->target_, drawPath(l->target_)).first;
            // Applies to every listener with a node, even one moved to a fixed priority.
            if (!found->second) continue;  // not on stage
            path = &*found->second;
        }
        int band = l->priority_ < 0 ? 0 : l->priority_ == 0 ? 1 : 2;
        entries.push_back({l, band, path});
    }
    // Registration numbers are unique, so no two entries tie and the result does not depend on
    // std::sort being unstable. Priorities -10, -1, 0, 1 and 5 are heard in that order, with the
    // listeners at 0 sorted among themselves by path.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.band != b.band) return a.band < b.band;
        if (a.band == 1) {
            // Two listeners on the same node have equal paths and fall through to the order they
            // were added in.
            if (*a.path != *b.path) return *a.path > *b.path;  // drawn last, hears first
        } else if (a.listener->priority_ != b.listener->priority_) {
            return a.listener->priority_ < b.listener->priority_;
        }
        return a.listener->registration_ < b.listener->registration_;
    });
    std::vector<Call> calls;
    calls.reserve(entries.size());
    // The handle keeps a listener alive until the dispatch ends, even if a callback removes it.
    for (const Entry& e : entries) calls.push_back({Handle<EventListener>(e.listener), e.listener->registration_});
    return calls;
}

bool EventDispatcher::canHear(const Call& call) const {
    const EventListener* l = call.listener.get();
    // Asked right before each call, since an earlier callback may have removed, re-added or
    // disabled the listener. One re-added under a new number waits for the next event.
    if (!l->registered_ || l->registration_ != call.registration || !l->enabled_) return false;
    if (const Node* node = l->target_) {
        if (!node->isRunning() || pausedTargets_.count(node)) return false;
    }
    return true;
}

void EventDispatcher::invoke(const Call& call, Event& event, const std::function<void()>& fn) {
    // Taken before the call because detaching the listener inside fn clears target_, and the node
    // still has to outlive fn.
    Handle<Node> keep(call.listener->target_);
    DepthGuard guard(depth_);
    event.currentTarget_ = keep.get();
    fn();
}

// ---- dispatching ----

void EventDispatcher::dispatch(Event& event) {
    // The casts trust kind(), so an event must be of the class that its kind stands for.
    switch (event.kind()) {
        case EventKind::Touch: dispatchTouch(static_cast<TouchEvent&>(event)); break;
        case EventKind::Key: dispatchToAll(event, {EventKind::Key, {}}); break;
        case EventKind::Custom:
            dispatchToAll(event, {EventKind::Custom, static_cast<CustomEvent&>(event).name()});
            break;
    }
}

void EventDispatcher::dispatchCustom(const std::string& name, void* userData) {
    CustomEvent event(name, userData);
    dispatchToAll(event, {EventKind::Custom, name});
}

void EventDispatcher::dispatchToAll(Event& event, const Channel& channel) {
    if (!enabled_) return;
    // Walks a snapshot, so callbacks can change channels_ freely while the loop runs.
    for (const Call& call : ordered(channel)) {
        if (event.isStopped()) break;
        if (!canHear(call)) continue;
        EventListener* l = call.listener.get();
        if (event.kind() == EventKind::Key) {
            auto& key = static_cast<KeyEvent&>(event);
            auto* kl = static_cast<KeyListener*>(l);
            // Copies: a handler may replace itself while it runs.
            KeyListener::Handler handler = key.isPressed() ? kl->pressedHandler() : kl->releasedHandler();
            if (handler) invoke(call, event, [&] { handler(key.code(), &event); });
        } else {
            CustomListener::Handler handler = static_cast<CustomListener*>(l)->handler();
            if (handler) invoke(call, event, [&] { handler(static_cast<CustomEvent*>(&event)); });
        }
    }
}

void EventDispatcher::dispatchTouch(TouchEvent& event) {
    Touch* touch = event.touch();
    if (!touch) return;
    // The entries in claims_ and active_ can go away during the callbacks; this handle keeps the
    // touch valid to the end.
    Handle<Touch> keep(touch);

    if (event.phase() == TouchPhase::Began) {
        // Recorded before the enabled check, so a touch that begins while delivery is off has an
        // entry with no takers, and its later phases reach nobody even if delivery is switched on
        // meanwhile.
        TouchClaims& claims = claims_[touch];
        claims.touch = keep;
        claims.takers.clear();
        if (!enabled_) return;
        const bool logged = Log::passes(LogLevel::Debug, kTouchLogArea);
        const std::string where = logged ? "touch " + std::to_string(touch->id()) + " at (" +
                                               std::to_string(touch->location().x) + ", " +
                                               std::to_string(touch->location().y) + "): "
                                         : std::string();
        bool anyTaker = false;
        for (const Call& call : ordered({EventKind::Touch, {}})) {
            if (event.isStopped()) break;
            if (!canHear(call)) continue;
            auto* tl = static_cast<TouchListener*>(call.listener.get());
            TouchListener::BeganHandler handler = tl->beganHandler();
            if (!handler) continue;
            bool taken = false;
            invoke(call, event, [&] { taken = handler(touch, &event); });
            // A listener that removed itself while answering does not hold the touch.
            if (!taken || !tl->registered_) continue;
            // Looked up again, because the callback may have cancelled the touch and erased its
            // entry, which would leave the reference above dangling.
            auto it = claims_.find(touch);
            if (it != claims_.end()) it->second.takers.push_back(call);
            anyTaker = true;
            const bool swallowed = tl->swallowsTouches();
            if (logged) {
                Log::debug(kTouchLogArea, where + describeListener(tl) + (swallowed ? " swallowed it" : " took it"));
            }
            // Listeners further down hear neither this phase nor later ones. If A takes the touch,
            // B takes and swallows it and C comes after, the takers are A and B.
            if (swallowed) break;
        }
        if (logged && !anyTaker) Log::debug(kTouchLogArea, where + "nobody took it");
        return;
    }

    auto it = claims_.find(touch);
    if (it == claims_.end()) return;
    // A copy, because the entry is erased below for a last phase and callbacks may change it
    // during the others.
    std::vector<Call> takers = it->second.takers;
    bool last = event.phase() == TouchPhase::Ended || event.phase() == TouchPhase::Cancelled;
    // Erased before the enabled check and the callbacks, so a touch that ends while delivery is
    // off leaves nothing behind.
    if (last) claims_.erase(it);
    if (!enabled_) return;
    for (const Call& call : takers) {
        if (event.isStopped()) break;
        // A taker that cannot hear right now misses this phase but stays in the list, so it may
        // hear a later one.
        if (!canHear(call)) continue;
        auto* tl = static_cast<TouchListener*>(call.listener.get());
        TouchListener::Handler handler;
        switch (event.phase()) {
            case TouchPhase::Moved: handler = tl->movedHandler(); break;
            case TouchPhase::Ended: handler = tl->endedHandler(); break;
            default: handler = tl->cancelledHandler(); break;
        }
        if (handler) invoke(call, event, [&] { handler(touch, &event); });
        // A listener that swallowed at Began is already the last taker; this break matters when a
        // taker turned swallowing on afterwards.
        if (tl->registered_ && tl->swallowsTouches()) break;
    }
}

// ---- input ----

void EventDispatcher::handleTouch(TouchPhase phase, int id, const Vec2& location) {
    if (phase == TouchPhase::Began) {
        auto stale = active_.find(id);
        // Ends the old touch at its last known place, so its takers get a Cancelled before the id
        // is used again. The nested call erases the entry, so stale must not be used after it.
        if (stale != active_.end()) handleTouch(TouchPhase::Cancelled, id, stale->second->location());
        Handle<Touch> touch(Touch::create(id, location));
        // Stored before the dispatch, so a Began handler that calls cancelAllTouches() reaches
        // this touch too.
        active_[id] = touch;
        TouchEvent event(TouchPhase::Began, touch.get());
        dispatchTouch(event);
        return;
    }
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Handle<Touch> touch = it->second;
    touch->moveTo(location);
    // Removed before the dispatch, so a handler for the end sees the touch as no longer active and
    // cannot cancel it a second time. The local handle keeps it alive.
    if (phase != TouchPhase::Moved) active_.erase(it);
    TouchEvent event(phase, touch.get());
    dispatchTouch(event);
}

void EventDispatcher::cancelAllTouches() {
    // Works from a list of ids, because handleTouch() erases from active_. Each id is looked up
    // again since a handler for one cancellation may already have ended another touch.
    std::vector<int> ids;
    for (auto& [id, touch] : active_) ids.push_back(id);
    for (int id : ids) {
        auto it = active_.find(id);
        if (it != active_.end()) handleTouch(TouchPhase::Cancelled, id, it->second->location());
    }
}

void EventDispatcher::handleKey(KeyCode code, bool pressed) {
    KeyEvent event(code, pressed);
    dispatchToAll(event, {EventKind::Key, {}});
}

Vec2 EventDispatcher::framePixelToDesign(const Vec2& pixel) {
    const Director& director = Director::shared();
    Size frame = director.frameSize();
    Size visible = director.visibleSize();
    Size design = director.designResolution();
    Vec2 origin = director.visibleOrigin();
    // With no usable sizes there is no scale to apply, so one pixel counts as one point and just
    // the y axis is flipped.
    if (frame.empty() || visible.empty()) return origin + Vec2(pixel.x, frame.height - pixel.y);
    float sx = frame.width / visible.width;
    float sy = frame.height / visible.height;
    // A policy that keeps one side of the design fills the frame with one scale; the other
    // side's visible length is rounded, so the kept side gives the exact scale.
    if (visible.width == design.width && visible.height != design.height) {
        sy = sx;
    } else if (visible.height == design.height && visible.width != design.width) {
        sx = sy;
    }
    // For a 1920 x 1080 frame, a 960 x 640 design and a visible size of 1138 x 640, the height is
    // the kept side and both scales are 1.6875; pixel (0, 0) then maps to 640 points above the
    // origin. When both sides match the design, or neither does, the two scales stay separate.
    return origin + Vec2(pixel.x / sx, (frame.height - pixel.y) / sy);
}

}  // namespace engine
