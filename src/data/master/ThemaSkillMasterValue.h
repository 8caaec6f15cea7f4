#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A theme skill: what it asks of the party, whom it affects, and its effect.
class ThemaSkillMasterValue {
public:
    ThemaSkillMasterValue() = default;
    explicit ThemaSkillMasterValue(const engine::ValueMap& row);
    explicit ThemaSkillMasterValue(const RowReader& read);
    virtual ~ThemaSkillMasterValue() = default;
    ThemaSkillMasterValue(const ThemaSkillMasterValue&) = default;
    ThemaSkillMasterValue& operator=(const ThemaSkillMasterValue&) = default;

    int skill_id() const { return skill_id_; }
    const std::string& name() const { return name_; }
    const std::string& detail() const { return detail_; }
    const std::string& simple_comment() const { return simple_comment_; }
    const std::string& comment() const { return comment_; }
    // The requirement: a theme listed n times asks for n members of it.
    const std::string& thema_ids() const { return thema_ids_; }
    // The effect, 1 to 6, read with "value".
    int kind() const { return kind_; }
    const std::string& value() const { return value_; }
    // The themes whose members the effect is limited to; empty or "0" for all.
    const std::string& target_thema_ids() const { return target_thema_ids_; }

private:
    int skill_id_ = 0;
    std::string name_;
    std::string detail_;
    std::string simple_comment_;
    std::string comment_;
    std::string thema_ids_;
    int kind_ = 0;
    std::string value_;
    std::string target_thema_ids_;
};
