/*
 * Holds one row of the chaos word table, an id and its text, stored in the table as a
 * ChaosWordMasterValueEx.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A chaos word the player collects for the esoteric skills.
class ChaosWordMasterValue {
public:
    ChaosWordMasterValue() = default;
    explicit ChaosWordMasterValue(const engine::ValueMap& row);
    // Inherited by the stored class, whose rows are therefore built from a document's row without
    // a value map.
    explicit ChaosWordMasterValue(const RowReader& read);
    virtual ~ChaosWordMasterValue() = default;
    ChaosWordMasterValue(const ChaosWordMasterValue&) = default;
    ChaosWordMasterValue& operator=(const ChaosWordMasterValue&) = default;

    int chaos_word_id() const { return chaos_word_id_; }
    const std::string& word() const { return word_; }

private:
    int chaos_word_id_ = 0;
    std::string word_;
};
