#pragma once

#include <utility>
#include <vector>

// One skill pattern of an enemy: the chance (per mille) that the pattern is used, and its skills
// as (skill id, weight) pairs.
class EnemySkillData {
public:
    using Skills = std::vector<std::pair<unsigned, int>>;

    EnemySkillData() = default;
    EnemySkillData(int rate, const Skills& skills) : rate_(rate), skills_(skills) {}
    virtual ~EnemySkillData() = default;
    EnemySkillData(const EnemySkillData&) = default;
    EnemySkillData& operator=(const EnemySkillData&) = default;

    int getRate() const { return rate_; }
    void setRate(int rate) { rate_ = rate; }
    const Skills& getData() const { return skills_; }
    void setData(const Skills& skills) { skills_ = skills; }

private:
    int rate_ = 0;
    Skills skills_;
};
