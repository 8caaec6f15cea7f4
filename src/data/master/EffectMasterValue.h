/*
 * Keeps the id and file name of one effect row, set by the constructors and exposed through const
 * accessors.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// The file of a battle effect.
class EffectMasterValue {
public:
    // A default row has id 0 and an empty file name.
    EffectMasterValue() = default;
    explicit EffectMasterValue(const engine::ValueMap& row);
    explicit EffectMasterValue(const RowReader& read);
    virtual ~EffectMasterValue() = default;
    EffectMasterValue(const EffectMasterValue&) = default;
    EffectMasterValue& operator=(const EffectMasterValue&) = default;

    int effect_id() const { return effect_id_; }
    const std::string& file_name() const { return file_name_; }

private:
    int effect_id_ = 0;
    std::string file_name_;
};
