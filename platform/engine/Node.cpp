/*
 * Keeps the scene tree: who owns whom, in what order children draw, where they land, and when they
 * enter and leave the stage. Adding a child retains it and, under a running parent, enters it at
 * once; removing it runs the exit hooks first, then the optional cleanup, then drops the
 * reference. The dispatch methods guard the overridable hooks with flags, so a hook may change the
 * tree while it is being walked. Timers, actions and listeners live in the Director's services,
 * which a node pauses on exit and resumes on entry.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {

// Taken at construction, insertion and reordering; it breaks ties between children of equal z, the
// latest going last.
unsigned gNextArrival = 1;

constexpr float kPi = 3.14159265358979323846f;

// One step of a name path: a plain name or a whole-name pattern.
struct NameMatcher {
    std::string text;
    bool isPattern = false;
    std::regex pattern;

    explicit NameMatcher(const std::string& t) : text(t) {
        // A plain name skips the regex altogether. A dot counts as a pattern character, so "a.b"
        // also matches "axb".
        isPattern = t.find_first_of(".*+?[](){}|^$\\") != std::string::npos;
        if (isPattern) {
            try {
                pattern = std::regex(t, std::regex::ECMAScript);
            } catch (const std::regex_error&) {
                isPattern = false;  // an invalid pattern matches its own text only
            }
        }
    }
    bool matches(const std::string& name) const {
        return isPattern ? std::regex_match(name, pattern) : name == text;
    }
};

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        // Empty steps are dropped: "a//b/" gives "a" and "b".
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Walks `node`'s children along `parts` from `index`; returns true when the callback stopped.
bool matchPath(const Node* node, const std::vector<NameMatcher>& parts, size_t index,
               const std::function<bool(Node*)>& callback) {
    // Walks a copy that holds references, since the callback may remove or free children.
    std::vector<Handle<Node>> children(node->children().begin(), node->children().end());
    for (const auto& child : children) {
        if (!parts[index].matches(child->name())) continue;
        if (index + 1 == parts.size()) {
            if (callback(child.get())) return true;
        } else if (matchPath(child.get(), parts, index + 1, callback)) {
            return true;
        }
    }
    return false;
}

// Depth-first over every descendant, trying the path from each.
bool matchAnywhere(const Node* node, const std::vector<NameMatcher>& parts,
                   const std::function<bool(Node*)>& callback) {
    if (matchPath(node, parts, 0, callback)) return true;
    std::vector<Handle<Node>> children(node->children().begin(), node->children().end());
    for (const auto& child : children) {
        if (matchAnywhere(child.get(), parts, callback)) return true;
    }
    return false;
}

}  // namespace

Node::Node() : orderOfArrival_(gNextArrival++) {}

Node* Node::create() { return createObject<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // The parent pointer is cleared before the release because a child held elsewhere outlives
    // this node and would point at freed memory. No exit hooks run here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    userObject_.reset();
    physicsBody_.reset();
    Director& director = Director::shared();
    // Scheduled callbacks capture this node's raw pointer, so they must go before the memory does.
    director.scheduler().unscheduleAllForTarget(this);
    director.eventDispatcher().removeEventListenersForTarget(this, false);
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ) {
    if (!canAdopt(child)) return;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag) {
    // Checked before anything is written, so a refused child keeps its tag; the overload with a
    // name does the same.
    if (!canAdopt(child)) return;
    child->tag_ = tag;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (!canAdopt(child)) return;
    child->name_ = name;
    insertChild(child, localZ);
}

bool Node::canAdopt(const Node* child) const {
    requireMainThread("Node::addChild");
    const char* refusal = nullptr;
    if (!child) {
        refusal = "a null child";
    } else if (child == this) {
        refusal = "the node itself";
    } else if (child->parent_) {
        refusal = child->parent_ == this ? "a child it already has" : "a child of another node";
    } else {
        // Adopting an ancestor would close a loop, and the walks up parent_, such as scene(),
        // would never end.
        for (const Node* n = parent_; n; n = n->parent_) {
            if (n == child) {
                refusal = "one of its own ancestors";
                break;
            }
        }
    }
    if (!refusal) return true;
    logf(LogLevel::Warning, "node", "addChild on \"{}\" refused {}{}", name_, refusal,
         child ? " (\"" + child->name_ + "\")" : std::string());
    return false;
}

void Node::insertChild(Node* child, int localZ) {
    // This reference is the tree's own; detachChild or the destructor gives it back.
    child->retain();
    child->localZ_ = localZ;
    child->orderOfArrival_ = gNextArrival++;
    child->parent_ = this;
    children_.push_back(child);
    childrenDirty_ = true;
    // The child is fully linked before its hooks run, so they see their parent. The handle covers
    // an onEnter that removes the child again, in which case the second hook is skipped.
    if (running_) {
        Handle<Node> keep(child);
        child->dispatchEnter();
        if (child->parent_ == this) child->dispatchEnterFinished();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    requireMainThread("Node::removeChild");
    if (!child || child->parent_ != this) return;
    // Asked again by a hook of this very removal: the removal under way finishes it.
    if (child->removing_) return;
    // A hook may drop the last other reference to either node. A destructor emptying its node
    // (no references left) is not kept.
    Handle<Node> keepParent(refCount() > 0 ? this : nullptr);
    Handle<Node> keepChild(child);
    child->removing_ = true;
    // The child is still linked during the exit hooks and cleanup, so they can reach its parent
    // and scene. Without cleanup its timers and actions stay, paused by onExit, and go on if it is
    // added again.
    child->dispatchExitStarted();
    child->dispatchExit();
    if (cleanup) child->cleanup();
    child->removing_ = false;
    // The hooks may have moved it already (removed it from an emptied list, say).
    if (child->parent_ == this) detachChild(child);
}

void Node::detachChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Erased before the release, which may destroy the child.
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

// With no match the lookup gives null, which removeChild ignores.
void Node::removeChildByTag(int tag, bool cleanup) { removeChild(childByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(childByName(name), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    requireMainThread("Node::removeAllChildren");
    // One at a time, so that the hooks of each see a true tree: the children still to go are
    // there, those gone are not, and a child that a hook removed or moved is not removed twice.
    // Children the hooks add stay.
    std::vector<Handle<Node>> children(children_.begin(), children_.end());
    // The qualified call goes past a subclass's override of removeChild; removeFromParent, by
    // contrast, goes through the override.
    for (const auto& child : children) Node::removeChild(child.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZ) {
    requireMainThread("Node::reorderChild");
    if (!child || child->parent_ != this) return;
    child->localZ_ = localZ;
    // A fresh arrival number even for the same z, so reordering moves the child in front of its
    // siblings at that z.
    child->orderOfArrival_ = gNextArrival++;
    childrenDirty_ = true;
}

void Node::setLocalZ(int z) {
    if (parent_) {
        // Goes through the parent so that its list is marked for sorting; with no parent there is
        // no order to update.
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Scene* Node::scene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    // Null when the topmost node isn't a Scene, as in a tree not yet attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::enumerateChildren(const std::string& path, const std::function<bool(Node*)>& callback) const {
    if (path.empty() || !callback) return;
    // A leading "//" tries the path below this node and below each descendant; otherwise it starts
    // at this node's children.
    bool anywhere = path.rfind("//", 0) == 0;
    std::vector<NameMatcher> parts;
    for (const auto& part : splitPath(anywhere ? path.substr(2) : path)) parts.emplace_back(part);
    // A path of slashes alone has no steps, and matchPath reads parts[index] without a check.
    if (parts.empty()) return;
    if (anywhere) {
        matchAnywhere(this, parts, callback);
    } else {
        matchPath(this, parts, 0, callback);
    }
}

Node* Node::findChild(const std::string& path) const {
    Node* found = nullptr;
    enumerateChildren(path, [&found](Node* node) {
        found = node;
        // Returning true ends the walk at the first match.
        return true;
    });
    return found;
}

void Node::sortChildrenIfNeeded() {
    // Sorting waits until the node is next visited, so many insertions cost one sort. Until then
    // new children sit at the end, and lookups by tag or name go in that order.
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) {
    position_ = position;
    // The later of setPosition and setNormalizedPosition wins.
    usesNormalizedPosition_ = false;
}

void Node::setNormalizedPosition(const Vec2& fraction) {
    normalizedPosition_ = fraction;
    usesNormalizedPosition_ = true;
}

void Node::setAnchor(const Vec2& anchor) { anchor_ = anchor; }

void Node::setAnchorIgnoredForPosition(bool ignored) { anchorIgnored_ = ignored; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

Rect Node::boundingBox() const { return nodeToParentTransform().apply(Rect({0, 0}, contentSize_)); }

void Node::setScale(float scale) { scaleX_ = scaleY_ = scaleZ_ = scale; }
void Node::setScaleX(float scale) { scaleX_ = scale; }
void Node::setScaleY(float scale) { scaleY_ = scale; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setSkewX(float degrees) { skewX_ = degrees; }
void Node::setSkewY(float degrees) { skewY_ = degrees; }

Affine Node::nodeToParentTransform() const {
    Vec2 pos = position_;
    if (usesNormalizedPosition_ && parent_) {
        // Worked out on each call, so it follows the parent's size: (0.5, 0.5) in a 200 x 100
        // parent is (100, 50). Without a parent, position_ is used.
        pos = {normalizedPosition_.x * parent_->contentSize_.width,
               normalizedPosition_.y * parent_->contentSize_.height};
    }
    Vec2 anchorPoints = anchorInPoints();

    // Rotation is clockwise on screen, so it is a negative angle in the y-up space.
    float radians = -rotation_ * kPi / 180.0f;
    float cr = std::cos(radians), sr = std::sin(radians);
    Affine rotateScale{cr * scaleX_, sr * scaleX_, -sr * scaleY_, cr * scaleY_, 0, 0};
    if (skewX_ != 0 || skewY_ != 0) {
        Affine skew{1, std::tan(skewY_ * kPi / 180.0f), std::tan(skewX_ * kPi / 180.0f), 1, 0, 0};
        // The right-hand factor acts first, so points are skewed before they are scaled and
        // rotated.
        rotateScale = rotateScale * skew;
    }
    // Translate so the anchor lands on the position, then pivot around the anchor.
    Affine t = Affine::translation(pos.x, pos.y) * rotateScale * Affine::translation(-anchorPoints.x, -anchorPoints.y);
    if (anchorIgnored_) {
        // Undoes the anchor's shift but keeps it as the pivot. With anchor (0.5, 0.5) and size 100
        // x 40 the node moves by (50, 20), so unrotated and unscaled its lower-left corner lies on
        // the position.
        t = Affine::translation(anchorPoints.x, anchorPoints.y) * t;
    }
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies on the left, as its transform applies after those below it.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::toNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }
Vec2 Node::toWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }
Vec2 Node::toNodeSpaceFromAnchor(const Vec2& world) const { return toNodeSpace(world) - anchorInPoints(); }
Vec2 Node::toWorldSpaceFromAnchor(const Vec2& local) const { return toWorldSpace(local + anchorInPoints()); }

// ---- appearance ----

void Node::setVisible(bool visible) { visible_ = visible; }
void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }
void Node::setColor(const Color3& color) { color_ = color; }

uint8_t Node::displayedOpacity() const {
    unsigned value = opacity_;
    for (const Node* child = this; child->parent_; child = child->parent_) {
        // The flag belongs to the parent, and the first one without it ends the chain, even if
        // nodes further up cascade. Opacity 128 under a parent of 128 gives 128 * 128 / 255 = 64,
        // rounded down.
        if (!child->parent_->cascadeOpacity_) break;
        value = value * child->parent_->opacity_ / 255;
    }
    return static_cast<uint8_t>(value);
}

Color3 Node::displayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* child = this; child->parent_; child = child->parent_) {
        const Node* p = child->parent_;
        // Follows the same rule as opacity, but with its own flag, so a parent can pass on one and
        // not the other.
        if (!p->cascadeColor_) break;
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

Color4F Node::drawColor() const {
    Color3 c = displayedColor();
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, displayedOpacity() / 255.f};
}

// ---- lifecycle ----

void Node::onEnter() {
    // Set before the children enter, so a child that a hook adds meanwhile enters through
    // insertChild, though it isn't in the copy below. dispatchEnter ignores one that has already
    // entered.
    running_ = true;
    std::vector<Handle<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        // A child's hook may have taken this node off the stage again.
        if (!running_) return;
        if (child->parent_ == this) child->dispatchEnter();
    }
    // Timers, actions and listeners start only after the children have entered. This also lifts a
    // pause() made before the node entered.
    if (running_) resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Handle<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        if (child->parent_ == this) child->dispatchEnterFinished();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Handle<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        if (child->parent_ == this) child->dispatchExitStarted();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added by an exit hook isn't entered under a
    // node that is going.
    running_ = false;
    std::vector<Handle<Node>> children(children_.begin(), children_.end());
    for (const auto& child : children) {
        if (child->parent_ == this) child->dispatchExit();
    }
}

void Node::dispatchEnter() {
    // running_ is set only when onEnter reaches the base hook; entering_ covers the time before
    // that in an override.
    if (running_ || entering_) return;
    Node* parent = parent_;
    entering_ = true;
    // Starts a new stay on stage, so that the finished and exit-started hooks can run again.
    exitStarted_ = false;
    enterFinished_ = false;
    onEnter();
    entering_ = false;
    // Removed by its own onEnter before the base hook marked it running: nobody else will see
    // it leave, so it exits here.
    if (running_ && parent_ != parent) {
        dispatchExitStarted();
        dispatchExit();
    }
}

void Node::dispatchEnterFinished() {
    if (!running_ || enterFinished_) return;
    enterFinished_ = true;
    onEnterTransitionDidFinish();
}

void Node::dispatchExitStarted() {
    // Once per stay: if a transition has already announced the exit, the call from removeChild
    // does nothing.
    if (!running_ || exitStarted_ || exiting_) return;
    exitStarted_ = true;
    onExitTransitionDidStart();
}

void Node::dispatchExit() {
    // A node off the stage has nothing to leave, so removeChild can call this without asking.
    // exiting_ stops a second call from an override that hasn't reached the base onExit.
    if (!running_ || exiting_) return;
    exiting_ = true;
    onExit();
    exiting_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    unscheduleUpdate();
    Director::shared().eventDispatcher().removeEventListenersForTarget(this, false);
    std::vector<Handle<Node>> children(children_.begin(), children_.end());
    // Reaches the whole subtree, but the children stay attached.
    for (const auto& child : children) child->cleanup();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Added paused while the node is off the stage; the resume in onEnter sets it going. Scheduled
    // callbacks follow the same rule.
    Director::shared().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::shared().actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::shared().actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { Director::shared().actionManager().removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { Director::shared().actionManager().removeAllActionsByTag(tag, this); }
Action* Node::actionByTag(int tag) const { return Director::shared().actionManager().actionByTag(tag, this); }
size_t Node::runningActionCount() const { return Director::shared().actionManager().runningActionCount(this); }

// ---- scheduling ----

// The scheduler's callbacks keep the node alive while they run, so that one that removes its
// own node does not return into a freed object.
void Node::scheduleUpdate(int priority) {
    Director::shared().scheduler().scheduleUpdate(this, priority, !running_, [this](float dt) {
        Handle<Node> keep(this);
        update(dt);
    });
}

void Node::unscheduleUpdate() { Director::shared().scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key, int repeat,
                    float delay) {
    Director::shared().scheduler().schedule(keptAlive(std::move(callback)), this, interval, repeat, delay, !running_,
                                            key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::shared().scheduler().scheduleOnce(keptAlive(std::move(callback)), this, delay, !running_, key);
}

std::function<void(float)> Node::keptAlive(std::function<void(float)> callback) {
    // An empty callback is passed on as it is: once wrapped it would look callable and throw when
    // run.
    if (!callback) return callback;
    return [this, callback = std::move(callback)](float dt) {
        Handle<Node> keep(this);
        callback(dt);
    };
}

void Node::unschedule(const std::string& key) { Director::shared().scheduler().unschedule(key, this); }

// Keyed callbacks only: the per-frame update has its own switch.
void Node::unscheduleAll() { Director::shared().scheduler().unscheduleTimersForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return Director::shared().scheduler().isScheduled(key, this); }

void Node::pause() {
    Director& director = Director::shared();
    director.scheduler().pauseTarget(this);
    director.actionManager().pauseTarget(this);
    director.eventDispatcher().pauseEventListenersForTarget(this, false);
}

void Node::resume() {
    Director& director = Director::shared();
    director.scheduler().resumeTarget(this);
    director.actionManager().resumeTarget(this);
    director.eventDispatcher().resumeEventListenersForTarget(this, false);
}

// ---- drawing ----

void Node::visit(DrawList& list, const Affine& parentTransform) {
    // Hides the whole subtree, whatever the children's own visibility.
    if (!visible_) return;
    sortChildrenIfNeeded();
    Affine transform = parentTransform * nodeToParentTransform();
    // Indexes, not iterators: a draw hook that changes the tree must not derail the walk.
    size_t i = 0;
    // Needs the sorted order, as it stops at the first child with z of 0 or more. With z of -1, 0
    // and 2, the first child draws behind this node and the other two over it.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(list, transform);
    draw(list, transform);
    for (; i < children_.size(); ++i) children_[i]->visit(list, transform);
}

void Node::draw(DrawList&, const Affine&) {}

}  // namespace engine
