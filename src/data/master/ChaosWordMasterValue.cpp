/*
 * Reads a chaos word's id and text, from a value map by way of a RowReader or from the reader
 * directly.
 */
#include "data/master/ChaosWordMasterValue.h"

#include "data/master/RowReader.h"

ChaosWordMasterValue::ChaosWordMasterValue(const engine::ValueMap& row) : ChaosWordMasterValue(RowReader(row)) {}

ChaosWordMasterValue::ChaosWordMasterValue(const RowReader& read) {
    chaos_word_id_ = read.getInt("chaos_word_id");
    word_ = read.getString("word");
}
