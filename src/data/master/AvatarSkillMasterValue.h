/*
 * Holds one skill row as read-only values; a default-made one has kind 0, which AvatarUtils gives
 * no effect.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A skill an avatar part carries; AvatarUtils reads "kind" and "value".
class AvatarSkillMasterValue {
public:
    AvatarSkillMasterValue() = default;
    explicit AvatarSkillMasterValue(const engine::ValueMap& row);
    explicit AvatarSkillMasterValue(const RowReader& read);
    virtual ~AvatarSkillMasterValue() = default;
    AvatarSkillMasterValue(const AvatarSkillMasterValue&) = default;
    AvatarSkillMasterValue& operator=(const AvatarSkillMasterValue&) = default;

    int avatar_skill_id() const { return avatar_skill_id_; }
    // Decides how value() is read: 1 stat factors, 2 esoteric gauge, 3 cost reduction.
    int kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& simple_comment() const { return simple_comment_; }
    const std::string& comment() const { return comment_; }
    // Text, since kind 1 packs two numbers as in "2:1" while kinds 2 and 3 hold a single one.
    const std::string& value() const { return value_; }

private:
    int avatar_skill_id_ = 0;
    int kind_ = 0;
    std::string name_;
    std::string simple_comment_;
    std::string comment_;
    std::string value_;
};
