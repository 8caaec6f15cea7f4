#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "core/PHPDefine.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "ui/CharaUtil.h"
#include "ui/TouchBase.h"

class AilmentIcon;
class AvatarCharaView;
class BossCharaView;
class CharacterStatus;
class CharaView;
class CharaViewBase;
class DamageEffectNode;
class DamageLetterLWF;
class DamageNumberLWF;
class ElementAilment;
class ElementAilmentSubEffectNode;
class HpGauge;
class HpLabel;
class LimitNumber;
class OthersAilment;
class RevivalNode;
class StatusAilment;
class SubEffectNode;

namespace engine {
class Sprite;
}

// One combatant on the battle stage: the one animated view that shows it (a roster character, the
// dressed-up commander or a big boss) with every overlay the battle draws on it, and one operation
// per motion that turns into the right call for whichever view it wraps. It holds no rules; the
// scene fills it from the combatant's status and drives it through the turn script.
class Character : public engine::Node {
public:
    using Callback = std::function<void()>;
    using HitCallback = std::function<void(int hit)>;
    using TouchCallback = TouchBase::Callback;

    static constexpr int kAilmentIconMax = 5;
    // The action tag of the commander's idle timer on its avatar view.
    static constexpr int kAvatarCharaTag = 10;
    // View types besides the bosses' (PHPDefine::CharaViewType 1 to 3).
    static constexpr int kViewTypeAvatar = -1;
    static constexpr int kViewTypeChara = 0;
    // The random stream of the motions' cosmetic choices.
    static constexpr const char* kRandomStream = "battle.view";
    static constexpr const char* kWinLabels[7] = {"hurray", "joy", "guts_pose", "wear_dress1", "wear_dress2", "yawn1",
                                                  "stretch1"};
    static constexpr const char* kIdleLabels[5] = {"indication", "roar4", "think", "yawn1", "drink"};

    // creation: null when the node cannot initialise
    static Character* create(BattleBase::CharaType charaType);
    bool init(BattleBase::CharaType charaType);
    using engine::Node::init;
    Character() = default;
    ~Character() override;

    // status
    // Rebuilds the view of the view type (-1 avatar, 0 character, 1-3 a boss) and lays the
    // overlays out; the avatar part ids (weapon, head, body, accessory) dress a side-2 avatar.
    void setCharacterStatus(const CharacterStatus& status, int viewType, int frameRate,
                            const std::vector<int>& avatarPartIds);
    int getCharacterId() const;
    engine::Size getContentSize() const;
    engine::Vec2 getPositionLWFNodeCenter() const;
    // The box the view's movie draws in (its stage), in world space; empty without a view.
    engine::Rect getViewBounds() const;
    void setCharaViewPositionY(float y);
    void setDirection(CharaUtil::Direction direction);
    CharaUtil::Direction getDirection() const;
    void turnDirection();
    void setFrameRate(int rate);
    float getDuration(float seconds) const;
    virtual float getEffectPlaySpeed() const { return effectPlaySpeed_; }
    virtual void setEffectPlaySpeed(float speed) { effectPlaySpeed_ = speed; }
    virtual int getPositionId() const { return positionId_; }
    BattleBase::CharaType getCharaType() const { return charaType_; }
    int getViewType() const { return viewType_; }
    PHPDefine::EquipmentKindContent getWeaponKind() const { return weaponKind_; }
    int getRunNumber() const { return runNumber_; }

    // markers
    void targetShow(int affinity);
    void targetHide();
    void spotlightShow();
    void spotlightHide();
    void actionSpriteShow(BattleBase::ActionType type);
    void actionSpriteHide();
    // The command mark's picture; "" for a type without one.
    static std::string getActionSpritePath(BattleBase::ActionType type);
    static std::string getTargetFramePath(int affinity);

    // revival countdown
    void setRevivalFontTurn(int turns, bool show, bool standby);
    void setRevivalFontStandby();
    void hideRevivalFont();

    // HP
    void setHpGaugePercentage(float percent);
    void setHpLabel(int hp);
    void viewHpGauge();
    void hideHpGauge();

    // damage, heal and effects
    void viewDamage(int value, bool combo, bool critical, Callback done);
    void viewHeal(int value, Callback done);
    void setElementAilmentData(const ElementAilment* ailment);
    void hideElementAilment();
    void hideAilmentIcon();
    void setAilmentData(const std::map<BattleBase::OthersAilmentType, OthersAilment>& others,
                        const std::vector<StatusAilment>& statuses);
    void setViewSubEffect(PHPDefine::SubEffectType type, Callback done);
    void setViewDamageEffect(int attackerViewType,
                             const std::pair<PHPDefine::CharacterElement, PHPDefine::EquipmentKindContent>& attacker,
                             bool flipped);

    // quest limit number (the own commander's avatar only)
    void viewQuestLimitTurn(int turns);
    void viewQuestLimitNumber(int value, BattleBase::QuestLimitType type);
    void viewQuestLimitSecond(int seconds);
    void hideQuestLimitNumber();

    // touch and movie control
    void setTouchCallbackFunc(TouchBase::TouchResult result, TouchCallback callback);
    void setKeepTouchCallbackFunc(TouchCallback callback, float seconds);
    void removeTouchCallbackFunc();
    void setEventhandlerWithFunc(const std::string& eventName, Callback callback);
    void lwfPause();
    void lwfResume();
    void esotericStart(int level, Callback startCallback, Callback invokeCallback);
    void clearHitFunc();
    bool isLRMotion() const;
    BattleBase::PositionType getPositionType() const;

    // motion queries
    bool isNeedUmbrella() const;
    bool isPlayingUmbrella() const;
    bool isPlayingPossess() const;
    bool isPlayingDown() const;
    bool isDeath() const;
    static std::string getFrameLabelByAttackType(BattleBase::AttackType type);

    // motions
    void playWait();
    void playAttackWaitWithKind(PHPDefine::EquipmentKindContent kind);
    void playAttackWait(bool charge);
    void playWalk();
    void playRun();
    void playAttackRun();
    void playStepback();
    void playCharge(Callback done);
    void playAppeal(Callback done);
    void playDamage(Callback done);
    void playDown(Callback done);
    void playDown1(Callback done);
    void playDeath(Callback done);
    void playRevival(Callback done);
    void playStandUp(Callback done);
    void playSkillInvoke(BattleBase::AttackType type, Callback done);
    void playAttack(int number, Callback done, HitCallback hit, Character* target);
    void playAttackUnderWater(Callback done, HitCallback hit);
    void playFriendAttackPattern1(Callback done, HitCallback hit);
    void playMagicMove(Callback arrived, Callback done);
    void playMagicMoveEnd(Callback done);
    void playGuard();
    void playGuardHit();
    void playFrightened(Callback done);
    void playPanic(Callback done);
    void playFlowed(Callback done);
    void playDolphin(Callback done, Callback ride, Callback hit, Callback out);
    void playWin(Callback done);
    void playPossessClose(Callback done);
    void playUmbrellaOpen(Callback done);
    void playUmbrellaCloase(Callback done);
    void gotoAndPlayMovie(const std::string& label, Callback done);
    void gotoAndPlayMovie(const std::string& label);
    // The avatar rule: closes an umbrella or possess pose, or opens the umbrella, around the
    // action as the umbrella is wanted or not.
    void playAvatarCharaMovie(Callback action, bool umbrella);
    // The commander's idle loop: the umbrella held on a wet stage, else "wait" with a random
    // motion after 5 to 10 s.
    void playWaitAvatarChara();
    void playWaitAvatarCharaRandom();

    // parts, for the scene and for tests
    CharaView* getCharaView() const { return charaView_; }
    AvatarCharaView* getAvatarCharaView() const { return avatarView_; }
    BossCharaView* getBossCharaView() const { return bossView_; }
    HpGauge* getHpGauge() const { return hpGauge_; }
    HpLabel* getHpLabelNode() const { return hpLabel_; }
    const std::vector<AilmentIcon*>& getAilmentIcons() const { return ailmentIcons_; }
    engine::Sprite* getTargetSprite() const { return targetSprite_; }
    engine::Sprite* getSpotlightSprite() const { return spotlight_; }
    engine::Sprite* getActionSprite() const { return actionSprite_; }
    RevivalNode* getRevivalNode() const { return revivalNode_; }
    DamageNumberLWF* getDamageNumber() const { return damageNumber_; }
    DamageLetterLWF* getDamageLetter() const { return damageLetter_; }
    LimitNumber* getLimitNumber() const { return limitNumber_; }
    SubEffectNode* getSubEffectNode() const { return subEffect_; }
    ElementAilmentSubEffectNode* getElementAilmentNode() const { return elementAilment_; }
    DamageEffectNode* getDamageEffectNode() const { return damageEffect_; }
    const std::string& getTargetImage() const { return targetImage_; }
    const std::string& getActionImage() const { return actionImage_; }

protected:
    // The views the node wraps; tests put recording views in their place.
    virtual CharaView* createCharaView(int characterId, int equipmentId);
    virtual AvatarCharaView* createAvatarView(bool own, const std::vector<int>& partIds);
    virtual BossCharaView* createBossView(int viewType, int characterId);

private:
    CharaViewBase* lwfView() const;
    // The touch part of whichever view is present.
    TouchBase* touchView() const;
    std::string currentLabel() const;
    void removeView();
    void setActionSprite(BattleBase::ActionType type);
    // Plays a label with its end callback on the character or the avatar view (the avatar
    // through the rule when `byRule`).
    void playLabel(const std::string& label, Callback done, bool byRule, bool umbrella = false);
    std::string pickRandom(const char* const* labels, size_t count) const;
    void approachStart(const engine::Vec2& point);
    void moveBack(Character* target);
    void moveFront(const engine::Vec2& point);

    BattleBase::CharaType charaType_ = BattleBase::kCharaTypeNone;
    engine::Sprite* spotlight_ = nullptr;  // children, each only for the chara types that get it
    HpGauge* hpGauge_ = nullptr;
    HpLabel* hpLabel_ = nullptr;  // the gauge's child
    std::vector<AilmentIcon*> ailmentIcons_;
    engine::Sprite* targetSprite_ = nullptr;
    engine::Sprite* actionSprite_ = nullptr;
    RevivalNode* revivalNode_ = nullptr;
    DamageNumberLWF* damageNumber_ = nullptr;
    DamageLetterLWF* damageLetter_ = nullptr;
    PHPDefine::EquipmentKindContent weaponKind_ = static_cast<PHPDefine::EquipmentKindContent>(0);
    int viewType_ = kViewTypeChara;
    int runNumber_ = 1;
    CharaView* charaView_ = nullptr;  // at most one of the three views is set, a child
    AvatarCharaView* avatarView_ = nullptr;
    BossCharaView* bossView_ = nullptr;
    SubEffectNode* subEffect_ = nullptr;
    ElementAilmentSubEffectNode* elementAilment_ = nullptr;
    DamageEffectNode* damageEffect_ = nullptr;
    LimitNumber* limitNumber_ = nullptr;
    float effectPlaySpeed_ = 1.0f;
    int positionId_ = 0;
    std::string targetImage_;
    std::string actionImage_;
};
