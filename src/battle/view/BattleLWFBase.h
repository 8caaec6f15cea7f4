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

    // Digit movies show digit d at frame d + 1 and an empty place at kBlankDigitFrame.
    static constexpr int kBlankDigitFrame = 11;
    static int digitFrame(int digit) { return digit + 1; }
    // The first movie instance of that name (the root included); null without a movie or when
    // the instance is not on stage.
    lwf::Movie* searchMovie(const std::string& name) const;
    // Each does nothing when the instance is not on stage.
    void stopMovieAt(const std::string& name, int frame);
    void playMovieAt(const std::string& name, int frame);
    // A number of one or two digits in a tens and a ones movie, the tens place empty below 10.
    void stopTwoDigits(const std::string& tensMovie, const std::string& onesMovie, unsigned number);

protected:
    // Binds the event to the end step.
    void addEndEvent(const std::string& eventName);

private:
    LWFNodeEx* lwfNode_ = nullptr;  // a child
    Callback endCallback_;
};
