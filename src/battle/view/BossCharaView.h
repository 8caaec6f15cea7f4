#pragma once

#include <functional>
#include <string>

#include "battle/view/BattleLWFBase.h"
#include "engine/Geometry.h"
#include "ui/TouchBase.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// One of the three big bosses (golem, robot, dragon) in its own movie, wearing the character's
// picture. Every motion's end event runs the end callback of the latest motion.
class BossCharaView : public BattleLWFBase, public TouchBase {
public:
    using Callback = BattleLWFBase::Callback;
    using HitCallback = std::function<void(int hit)>;
    static constexpr const char* kMovieFolder = "flash/lwf/boss/";
    // The end events of the motions and the events of their hits and effects.
    static const char* const kEndEvents[8];
    static const char* const kHitEvents[2];
    static const char* const kEffectEvents[3];

    // creation: null for a type other than 1 to 3 or a movie that does not load
    static BossCharaView* create(int viewType, int characterId);
    bool init(int viewType, int characterId);
    using BattleLWFBase::init;
    BossCharaView() = default;
    ~BossCharaView() override;

    // The movie of a view type under kMovieFolder; "" for another type.
    static std::string getFilePath(int viewType);
    int getCharaViewType() const { return viewType_; }

    // motions
    void playEntry(Callback endCallback);
    void playAppeal(Callback endCallback);
    void playDamage(Callback endCallback);
    void playDown(Callback endCallback);
    void playWalk();
    void playWait();
    void playAttack(Callback endCallback, HitCallback hitCallback);
    void playSkill1(Callback endCallback, Callback effectCallback);
    // The golem's second skill; the others have only their first.
    void playSkill2(Callback endCallback, Callback effectCallback);
    bool isPlayingDown() const;

    // The movie's shown size, drawn smaller for the robot (x0.75) and the dragon (x0.8).
    engine::Size getContentSize() const;

    // Stop and resume the boss movie with the node.
    void pause() override;
    void resume() override;

    // touch
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

private:
    HitCallback hitCallback_;
    Callback effectCallback_;
    int viewType_ = 0;
};
