#pragma once

// One candidate target of an enemy, as its targeting sorts them.
class AttackPriority {
public:
    AttackPriority() = default;
    AttackPriority(int uniqueId, int priority, int hp) : uniqueId_(uniqueId), priority_(priority), hp_(hp) {}
    virtual ~AttackPriority() = default;
    AttackPriority(const AttackPriority&) = default;
    AttackPriority& operator=(const AttackPriority&) = default;

    // Whether lhs is attacked before rhs: the higher priority, then the higher HP. Equal
    // candidates keep the order they were listed in (unique-id order), so a seed replays.
    static bool sort(const AttackPriority& lhs, const AttackPriority& rhs) {
        if (lhs.priority_ != rhs.priority_) return lhs.priority_ > rhs.priority_;
        return lhs.hp_ > rhs.hp_;
    }

    int getUniqueId() const { return uniqueId_; }
    // The candidate's attack priority.
    int getPriority() const { return priority_; }
    // Its current HP.
    int getHp() const { return hp_; }

private:
    int uniqueId_ = 0;
    int priority_ = 0;
    int hp_ = 0;
};
