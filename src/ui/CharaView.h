#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/CharaViewBase.h"

// A roster character in the character movie: its picture and weapon, and its battle motions (the
// attack of its equipment kind, gender and rarity, with callbacks at each hit and at the moments
// it steps forward and back).
class CharaView : public CharaViewBase {
public:
    using HitCallback = std::function<void(int hit)>;
    static constexpr const char* kMoviePath = "flash/lwf/chara/chara.lwf";
    static constexpr const char* kCharaImage = "chara.png";
    static constexpr float kMovieScale = 0.23f;
    // The node scale at which a character stands at its standard size (the movie scale is inside).
    static constexpr float kCharaScale = 1.0f;
    static constexpr int kRarityLR = 5;

    // Attack label -> its hit count; each hit n sends "<label>_hit_<n>".
    static const std::map<std::string, int> kAttackHits;
    // The events of an attack's approach and retreat.
    static constexpr const char* kApproachEvent = "approach_start";
    static constexpr const char* kMoveBackEvent = "move_back";
    static constexpr const char* kMoveFrontEvent = "move_front";

    // creation: null when the movie cannot be loaded
    static CharaView* create(int characterId, int weaponId, bool swallowTouches);
    bool init(int characterId, int weaponId, bool swallowTouches);
    using CharaViewBase::init;
    CharaView() = default;
    ~CharaView() override;

    void replaceCharaId(int characterId);
    void replaceCharaIdAndWeaponId(int characterId, int weaponId);

    // Equipment kind (PHPDefine::EquipmentKindContent 0-10) and motion type (0 the stance, 1-3 an
    // attack of that many hits) to the motion; anything else gives "attack_wait1".
    static std::string getAttackMotionLabelByEquipmentKind(int kind, int type, int gender, bool isLR);

    // attacks: the callbacks replace the earlier attack's, empty ones included
    void gotoAndPlayMovieAttack(const std::string& label, Callback endCallback, HitCallback hitCallback,
                                Callback approachCallback, Callback moveBackCallback, Callback moveFrontCallback);
    void gotoAndPlayMovieAttack(int equipmentKind, int motionType, Callback endCallback, HitCallback hitCallback,
                                Callback approachCallback, Callback moveBackCallback, Callback moveFrontCallback);
    void gotoAndPlayMovieAttackWait(int equipmentKind);
    void clearHitFunc();

    // A new view of the same character and weapon, facing, scale and order.
    CharaView* clone() const;

    virtual int getGender() const { return gender_; }
    virtual void setGender(int gender) { gender_ = gender; }
    virtual bool getIsLR() const { return isLR_; }

private:
    void registerAttackEvents();

    HitCallback hitCallback_;
    Callback approachCallback_;
    Callback moveBackCallback_;
    Callback moveFrontCallback_;
    int gender_ = 0;
    bool isLR_ = false;
    bool swallowTouches_ = false;
};
