#pragma once

#include <unordered_map>


class BattleManager;
class BattleScreen;
class Character;
namespace engine {
class Sprite;
}

// The deathblow: once per battle, on the walk to a wave, an undying party member collapses, its
// head flies off and a timed tap lets the commander kick it into the new wave, which is knocked
// down and loses up to 30 % of its HP; on a miss the member just picks its head up and the
// normal walk follows. Each step starts when the one before ends. The scene keeps the sequence
// to the end of the battle, which is how the interval knows not to offer another; it is the
// scene's own (BattleMainScene::IntervalDeathblowImpl) and reaches the scene as a BattleScreen.
class IntervalDeathblowImpl {
public:
    static constexpr const char* kUndyingThemaName = "不死";
    // Each undying theme of a member wins the member with this chance (percent).
    static constexpr int kChosenPercent = 50;
    static constexpr float kPromptSeconds = 2.0f;
    static constexpr const char* kReadyLWF = "flash/lwf/battle_move_special_ready/battle_move_special_ready.lwf";

    IntervalDeathblowImpl(BattleScreen* scene, BattleManager* manager);

    // Chooses the undying member; false when there is none (or every draw was lost).
    bool init();
    void startAction();
    void onEndedEntryScroll();
    void success();
    void failure();
    // Every enemy of the new wave loses blowDamage of its maximum HP.
    void damageToEnemy();
    // min(30 % of the maximum HP, (magic + avatar magic) x 5 + attack).
    static int blowDamage(int hpMax, int magic, int avatarMagic, int attack);
    void onMovedCommander();
    void onFlewHead();
    void onShook();
    void onPickUpHead();
    void onFinish();

    // What the sequence works with, for tests.
    int getChosenUniqueId() const { return chosenUniqueId_; }
    Character* getChosen() const { return chosen_; }
    int getChosenAttack() const { return chosenAttack_; }
    engine::Sprite* getHead() const { return head_; }
    // The motion of the pick-up cheer by the character master's gender.
    static const char* cheerMotion(int gender);

private:
    BattleScreen* scene_ = nullptr;
    BattleManager* manager_ = nullptr;
    int chosenUniqueId_ = 0;
    Character* chosen_ = nullptr;  // borrowed from the scene's node map
    int chosenAttack_ = 0;
    engine::Sprite* head_ = nullptr;  // borrowed: the chosen member's parent owns it
    Character* commander_ = nullptr;
    std::unordered_map<int, Character*> party_;
    std::unordered_map<Character*, int> fallenEnemies_;
};
