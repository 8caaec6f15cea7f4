/*
 * Builds a quest row straight from a RowReader and keeps its seldom-used texts in a separate
 * shared block. RareTexts::read gathers those texts and returns null when all are empty, in which
 * case the header's getters fall back to the string from none(). Callers therefore see an empty
 * text either way and need not know whether the block exists.
 */
#include "data/master/QuestMasterValue.h"

#include "data/master/RowReader.h"

// The temporary reader outlives the delegated constructor, which is the whole time it is needed.
QuestMasterValue::QuestMasterValue(const engine::ValueMap& row) : QuestMasterValue(RowReader(row)) {}

// The texts are built in place from the reader: a start reads thousands of rows, and a text
// assigned after its default would cost a move and a destruction each.
QuestMasterValue::QuestMasterValue(const RowReader& read)
    : rare_(RareTexts::read(read)),
      quest_id_(read.getInt("quest_id")),
      name_(read.getString("name")),
      type_(read.getInt("type")),
      actpt_(read.getInt("actpt")),
      next_quest_ids_(read.getString("next_quest_ids")),
      key_quest_ids_(read.getString("key_quest_ids")),
      continue_flg_(read.getInt("continue_flg")),
      enemy_data_(read.getString("enemy_data")),
      speed_reward_(read.getString("speed_reward")),
      speed_reward_turn_(read.getInt("speed_reward_turn")),
      no_continue_reward_(read.getString("no_continue_reward")),
      clear_reward_(read.getString("clear_reward")),
      rank_clear_turn_(read.getString("rank_clear_turn")),
      entry_conversation_id_(read.getInt("entry_conversation_id")),
      clear_conversation_id_(read.getInt("clear_conversation_id")),
      stage_effect_(read.getInt("stage_effect")),
      battle_conversation_data_(read.getString("battle_conversation_data")),
      bgm_id_(read.getInt("bgm_id")),
      bg_id_(read.getInt("bg_id")),
      enemy_drop_rate_(read.getString("enemy_drop_rate")),
      enemy_drop_data_(read.getString("enemy_drop_data")),
      limit_turn_(read.getInt("limit_turn")),
      situation_type_(read.getInt("situation_type")),
      bg_sky_id_(read.getInt("bg_sky_id")),
      gimmick_correct_num_(read.getInt("gimmick_correct_num")) {}

// Collects the texts in a local first, so that a row without them costs no heap allocation. A row
// with intrusion_num "2" and nothing else still gets a full block, its other nine texts empty.
std::shared_ptr<const QuestMasterValue::RareTexts> QuestMasterValue::RareTexts::read(const RowReader& read) {
    RareTexts rare;
    rare.enemy_data_side_story_chara = read.getString("enemy_data_side_story_chara");
    rare.intrusion_type = read.getString("intrusion_type");
    rare.intrusion_num = read.getString("intrusion_num");
    rare.intrusion_rate = read.getString("intrusion_rate");
    rare.intrusion_continue_flg = read.getString("intrusion_continue_flg");
    rare.intrusion_enemy_data = read.getString("intrusion_enemy_data");
    rare.enemy_drop_rate_side_story_chara = read.getString("enemy_drop_rate_side_story_chara");
    rare.enemy_drop_data_side_story_chara = read.getString("enemy_drop_data_side_story_chara");
    rare.intrusion_enemy_drop_rate = read.getString("intrusion_enemy_drop_rate");
    rare.intrusion_enemy_drop_data = read.getString("intrusion_enemy_drop_data");
    // Has to come before the move below, which takes the strings out of the local.
    if (rare.empty()) return nullptr;
    // The block is const because copies of a row point to the same one; a change through one copy
    // would show in the others.
    return std::make_shared<const RareTexts>(std::move(rare));
}

// Lists the members by hand, so a text added to RareTexts needs a place here as well as in read.
// If it were left out here, a row having that text alone would lose it. Pointers are used so that
// the loop copies no strings.
bool QuestMasterValue::RareTexts::empty() const {
    for (const std::string* text : {&enemy_data_side_story_chara, &intrusion_type, &intrusion_num, &intrusion_rate,
                                    &intrusion_continue_flg, &intrusion_enemy_data, &enemy_drop_rate_side_story_chara,
                                    &enemy_drop_data_side_story_chara, &intrusion_enemy_drop_rate,
                                    &intrusion_enemy_drop_data}) {
        if (!text->empty()) return false;
    }
    return true;
}

// The getters return references, so the fallback must outlive the call; a function-local static
// does, and it is built on first use, whatever the order in which other statics start.
const std::string& QuestMasterValue::none() {
    static const std::string empty;
    return empty;
}
