#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RefCounted.h"

namespace engine {

class Action;
class DrawList;
class Scene;

// The element of the scene tree. A node owns its children (one reference each); its geometry is
// in its parent's space with y up; its position is where its anchor sits unless the anchor is
// told not to act on position.
//
// The tree may change while it is walked and while its hooks run. A hook (entering, exiting, a
// touch, an action's end, a scheduled callback) may remove its own node, a sibling or a parent,
// remove a node that is already on its way out, or add nodes: each node hears each lifecycle hook
// once per entering or exiting, and a node removed inside one of its own callbacks stays alive
// to the end of that call. A removal asked for while the same node's removal runs does nothing;
// the removal under way finishes it. The tree is the main thread's alone (debug builds stop the
// process when another thread calls into it).
class Node : public RefCounted {
public:
    // creation (constructors are public for createObject; prefer create())
    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // tree (a refused add, a null child or one that has a parent say, is logged and changes
    // nothing)
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZ);
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void addChild(Node* child, int localZ, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int localZ);

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    // Virtual so that containers which keep their items under an inner node (scroll views)
    // can answer for them.
    virtual Node* childByTag(int tag) const;
    virtual Node* childByName(const std::string& name) const;
    template <class T>
    T* childByName(const std::string& name) const { return dynamic_cast<T*>(childByName(name)); }
    // The scene this node is in, or null.
    Scene* scene() const;

    // Searches below this node. `path` is a name ("btn_ok"), a pattern in ECMAScript regex syntax
    // matched against whole names ("battery_lv.*"), a path of such names separated by '/'
    // ("Layer/base/time"), or any of these after "//" to search every descendant depth. The
    // callback returns true to stop. Nodes added or removed by the callback do not disturb it.
    void enumerateChildren(const std::string& path, const std::function<bool(Node*)>& callback) const;
    // The first match of enumerateChildren, or null.
    Node* findChild(const std::string& path) const;

    // geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& position() const { return position_; }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    // Position as a fraction of the parent's content size, applied when drawn.
    void setNormalizedPosition(const Vec2& fraction);
    const Vec2& normalizedPosition() const { return normalizedPosition_; }

    virtual void setAnchor(const Vec2& anchor);
    const Vec2& anchor() const { return anchor_; }
    Vec2 anchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    // When set, the anchor only pivots rotation and scale; (0, 0) of the node sits at position.
    void setAnchorIgnoredForPosition(bool ignored);
    bool isAnchorIgnoredForPosition() const { return anchorIgnored_; }

    virtual void setContentSize(const Size& size);
    const Size& contentSize() const { return contentSize_; }
    // The node's rectangle in its parent's space.
    Rect boundingBox() const;

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScaleZ(float scale) { scaleZ_ = scale; }
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scaleZ() const { return scaleZ_; }
    // Degrees, clockwise as on screen.
    virtual void setRotation(float degrees);
    float rotation() const { return rotation_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }

    Affine nodeToParentTransform() const;
    Affine parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 toNodeSpace(const Vec2& world) const;
    Vec2 toWorldSpace(const Vec2& local) const;
    // The same, measured from the anchor point instead of the node's origin.
    Vec2 toNodeSpaceFromAnchor(const Vec2& world) const;
    Vec2 toWorldSpaceFromAnchor(const Vec2& local) const;

    // appearance
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t opacity() const { return opacity_; }
    // Opacity and colour as drawn: own value times the parent's displayed one when the parent
    // cascades.
    uint8_t displayedOpacity() const;
    virtual void setColor(const Color3& color);
    const Color3& color() const { return color_; }
    Color3 displayedColor() const;
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    bool cascadesColor() const { return cascadeColor_; }

    void setLocalZ(int z);
    int localZ() const { return localZ_; }
    // Ties between equal z: a child added or reordered later sorts after the others.
    unsigned arrivalOrder() const { return orderOfArrival_; }
    void setGlobalZ(float z) { globalZ_ = z; }
    float globalZ() const { return globalZ_; }

    // identity
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& name() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* userData() const { return userData_; }
    // A retained object that lives as long as the node (or until replaced).
    void setUserObject(RefCounted* object) { userObject_ = object; }
    RefCounted* userObject() const { return userObject_.get(); }

    // physics: the body the physics module attached (kept alive; opaque to the node itself)
    void setPhysicsBody(RefCounted* body) { physicsBody_ = body; }
    RefCounted* physicsBody() const { return physicsBody_.get(); }

    // lifecycle: entering, then entering-finished after the transition; exit-starting, then exit.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, schedules and listeners of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // scheduling
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Runs `callback` every `interval` seconds (0: every frame), `repeat` more times after the first
    // (forever when negative), the first time after `delay`. A key already scheduled is replaced.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key,
                  int repeat = -1, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    // Pauses this node's schedules, actions and touch listeners (not its children's).
    virtual void pause();
    virtual void resume();

    // drawing
    // Visits the subtree in z-order (negative z children, the node, the rest), adding draw
    // commands for visible nodes.
    virtual void visit(DrawList& list, const Affine& parentTransform);
    // Adds this node's own commands; `transform` maps node space to world space.
    virtual void draw(DrawList& list, const Affine& transform);

protected:
    void sortChildrenIfNeeded();
    // False, with a log line naming what was refused, for a child the tree cannot take.
    bool canAdopt(const Node* child) const;
    void insertChild(Node* child, int localZ);
    // Colour and opacity as drawn, for subclasses' draw().
    Color4F drawColor() const;
    // Room for `count` children, for containers that know their size ahead.
    void reserveChildren(size_t count) { children_.reserve(count); }

private:
    // The tree's calls of a child's lifecycle hooks. Each runs its hook only when the node's
    // state asks for it, which is what keeps hooks that change the tree from running twice.
    void dispatchEnter();
    void dispatchEnterFinished();
    void dispatchExitStarted();
    void dispatchExit();
    void detachChild(Node* child);
    // The callback, keeping this node alive while it runs.
    std::function<void(float)> keptAlive(std::function<void(float)> callback);

    // The node's state is its own. Subclasses read it through the accessors and change it through
    // the setters; a subclass that must react to a change overrides the virtual setter
    // (setContentSize, setAnchor, setVisible, ...) or a lifecycle hook and calls Node's.
    Vec2 position_;
    Vec2 normalizedPosition_;
    bool usesNormalizedPosition_ = false;
    Vec2 anchor_;
    bool anchorIgnored_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, scaleZ_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3 color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;
    void* userData_ = nullptr;
    Handle<RefCounted> userObject_;
    Handle<RefCounted> physicsBody_;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // one reference each: the tree's own ownership
    bool childrenDirty_ = false;
    bool running_ = false;
    bool entering_ = false;       // its onEnter runs
    bool exiting_ = false;        // its onExit runs
    bool enterFinished_ = false;  // heard entering-finished since it last entered
    bool exitStarted_ = false;    // heard exit-starting since it last entered
    bool removing_ = false;       // its removal from the parent runs
};

}  // namespace engine
