#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "ui/LWFNodeEx.h"

// The base of the battle's one-shot animations and of the boss view: a hidden node owning one
// movie, which a start shows and plays from a label, and whose end step stops it, hides it and
// calls the caller back. The callback stays stored until the next start replaces it.
class BattleLWFBase : public engine::Node {
public:
    using Callback = std::function<void()>;

    BattleLWFBase() = default;
    ~BattleLWFBase() override;

    // False only when the node cannot be initialised; a movie that does not load leaves the
    // node without one (getLWFNode is null) and its starts show nothing.
    bool init(const std::string& path, int frame);
    // For members that load their movie anew at every start.
    bool initWithoutCreate();
    using engine::Node::init;
    // The movie as a child, its authored pixels mapped to design points, its root stopped (at
    // `frame` unless that is 0).
    void createLWFNodeEx(const std::string& path, int frame);

    // Shows the node and plays the root from the label (from frame 1 for an empty label); the
    // callback replaces the stored one (an empty one clears it).
    void start(const std::string& label, Callback callback);
    // One handler per event name: binding an event again replaces its handler.
    void addEventHandler(const std::string& eventName, LWFNodeEx::CommandCallback handler);
    // The end step: stop, hide, then the stored callback (which stays stored).
    void eventEnd();
    virtual void setFrameRate(int rate);

    LWFNodeEx* getLWFNode() const { return lwfNode_; }

private:
    LWFNodeEx* lwfNode_ = nullptr;  // a child
    Callback endCallback_;
};
