#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/CharaUtil.h"
#include "ui/LWFNodeEx.h"
#include "ui/TouchBase.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The base of the character views: plays a named motion of the character movie, optionally
// followed by another, calls a one-shot callback when a motion reports its end, loops through
// random motions, turns the character, swaps its weapon picture and turns touches into results.
//
// A character movie's root has one frame per motion family, each holding one instance that
// carries that family's motion labels; a motion reports its end by the event "<label>_end".
class CharaViewBase : public LWFNodeEx, public TouchBase {
public:
    using Callback = std::function<void()>;
    // The movie image that the weapon picture replaces.
    static constexpr const char* kWeaponImage = "graphic_weapon(ID).png";

    // Root frame -> the instance holding that frame's motions.
    static const std::map<int, std::string> _kInstanceName;
    // Motion label -> its root frame.
    static const std::map<std::string, int> _kRootFrameNum;

    CharaViewBase() = default;
    ~CharaViewBase() override;

    static std::string createLabelEndEventName(const std::string& label);

    // the fields
    virtual int getCharaId() const { return charaId_; }
    virtual int getWeaponId() const { return weaponId_; }
    virtual CharaUtil::Direction getDirection() const { return direction_; }

    // motions: a label in neither family only replaces the next label
    virtual void GotoAndPlayMovie(const std::string& label);
    virtual void GotoAndPlayMovieWithNextLabel(const std::string& label, const std::string& nextLabel);
    virtual void GotoAndPlayMovieWithEndFunc(const std::string& label, Callback endCallback);
    virtual void GotoAndPlayMovieWithNextLabelAndEndFunc(const std::string& label, const std::string& nextLabel,
                                                         Callback endCallback);
    // The event's one-shot callback (replacing an earlier one); the event keeps one handler.
    virtual void setEventhandlerWithFunc(const std::string& eventName, Callback callback);
    // Run by the movie for a registered event: the next label once, then the event's callback.
    virtual void eventHandler(lwf::Movie* movie, lwf::Button* button, const std::string& eventName);
    // Random motions of the list for ever, with `followLabel` between any two when given. An
    // empty list plays nothing.
    void gotoAndPlayFromMotionListRandom(const std::vector<std::string>& labels, const std::string& followLabel);
    // The random stream the motions are drawn from (the engine's unless set).
    void setMotionRandomStream(const std::string& stream) { randomStream_ = stream; }

    // The special-skill build-up: "trigger1" to "trigger3", then "invocation<level>", whose end
    // runs the invocation callback once. The start callback runs at once.
    void esotericStart(int level, Callback startCallback, Callback invocationCallback);
    void gotoPlayEsotericTrigger(int step);
    void esotericTriggerCallback(int step);

    // looks
    void setDirection(CharaUtil::Direction direction);
    // An id of 0 or below empties the weapon picture.
    void replaceWeaponId(int weaponId);

    // the current motion
    bool isPlayingMovieDown1() const;
    bool isPlayingMovieDown2() const;
    bool isPlayingDeath() const;
    const std::string& getCurrentInstance() const { return currentInstance_; }
    const std::string& getNextLabel() const { return nextLabel_; }

    // Stops and resumes the movie (neither advanced nor drawn meanwhile).
    void lwfPause();
    void lwfResume();

    // touch
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    // A one-by-one listener for the view's touch handling, in the view's drawing order.
    void registerTouchListener(bool swallow);

    int charaId_ = 0;
    int weaponId_ = 0;

private:
    std::string nextLabel_;
    std::map<std::string, Callback> endCallbacks_;
    std::string currentInstance_;
    CharaUtil::Direction direction_ = CharaUtil::kDirectionNone;
    std::string randomStream_;
    int esotericLevel_ = 0;
    Callback invocationCallback_;
};
