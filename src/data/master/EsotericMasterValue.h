#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One esoteric skill of the main character: names, kind, rank, cost, chant speed, target, texts,
// its chaos words and the effect it plays.
class EsotericMasterValue {
public:
    EsotericMasterValue() = default;
    explicit EsotericMasterValue(const engine::ValueMap& row);
    explicit EsotericMasterValue(const RowReader& read);
    virtual ~EsotericMasterValue() = default;
    EsotericMasterValue(const EsotericMasterValue&) = default;
    EsotericMasterValue& operator=(const EsotericMasterValue&) = default;

    int esoteric_id() const { return esoteric_id_; }
    const std::string& name() const { return name_; }
    // The reading of the name.
    const std::string& name_kana() const { return name_kana_; }
    // 1 attack, 2 support, 3 recovery, 4 hindrance.
    int kind() const { return kind_; }
    // 1 to 4.
    int rank() const { return rank_; }
    // The intelligence needed to set the skill.
    int cost() const { return cost_; }
    // The chant speed: 20 or more fast, below 10 slow.
    int chant() const { return chant_; }
    // 1 one target, 2 several, 3 all.
    int target() const { return target_; }
    const std::string& comment() const { return comment_; }
    const std::string& simple_comment() const { return simple_comment_; }
    const std::string& set_comment() const { return set_comment_; }
    // The skill's chaos words, ids joined by ":".
    const std::string& chaos_word_ids() const { return chaos_word_ids_; }
    // The effect played and where.
    int effect_id() const { return effect_id_; }
    // The effect entries, read by the battle.
    const std::string& value() const { return value_; }
    int effect_pos() const { return effect_pos_; }

private:
    int esoteric_id_ = 0;
    std::string name_;
    std::string name_kana_;
    int kind_ = 0;
    int rank_ = 0;
    int cost_ = 0;
    int chant_ = 0;
    int target_ = 0;
    std::string comment_;
    std::string simple_comment_;
    std::string set_comment_;
    std::string chaos_word_ids_;
    int effect_id_ = 0;
    std::string value_;
    int effect_pos_ = 0;
};
