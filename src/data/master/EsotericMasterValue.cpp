/*
 * Fills an esoteric skill from one table row, column by column, with the ValueMap constructor
 * handing over to the RowReader one. Numbers and texts are stored as read, without range checks.
 */
#include "data/master/EsotericMasterValue.h"

#include "data/master/RowReader.h"

EsotericMasterValue::EsotericMasterValue(const engine::ValueMap& row) : EsotericMasterValue(RowReader(row)) {}

EsotericMasterValue::EsotericMasterValue(const RowReader& read) {
    esoteric_id_ = read.getInt("esoteric_id");
    name_ = read.getString("name");
    name_kana_ = read.getString("name_kana");
    kind_ = read.getInt("kind");
    rank_ = read.getInt("rank");
    cost_ = read.getInt("cost");
    chant_ = read.getInt("chant");
    target_ = read.getInt("target");
    comment_ = read.getString("comment");
    simple_comment_ = read.getString("simple_comment");
    set_comment_ = read.getString("set_comment");
    // Still the joined text here; splitting it into ids is left to the reader of the field.
    chaos_word_ids_ = read.getString("chaos_word_ids");
    effect_id_ = read.getInt("effect_id");
    value_ = read.getString("value");
    effect_pos_ = read.getInt("effect_pos");
}
