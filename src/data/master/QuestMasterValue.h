#pragma once

#include <memory>
#include <string>

#include "engine/Value.h"

class RowReader;

// One quest of any kind: what entering it costs, its battles' enemies, intrusions and drops, its
// conversations, looks, limits and reward strings.
class QuestMasterValue {
public:
    QuestMasterValue() = default;
    explicit QuestMasterValue(const engine::ValueMap& row);
    explicit QuestMasterValue(const RowReader& read);
    virtual ~QuestMasterValue() = default;
    QuestMasterValue(const QuestMasterValue&) = default;
    QuestMasterValue& operator=(const QuestMasterValue&) = default;

    int quest_id() const { return quest_id_; }
    const std::string& name() const { return name_; }
    // 1 story, 2 event, 3 character quest.
    int type() const { return type_; }
    // Action points to enter; getCost applies the area's campaign.
    int actpt() const { return actpt_; }
    // Quest ids joined by ":".
    const std::string& next_quest_ids() const { return next_quest_ids_; }
    // Quest ids joined by ":".
    const std::string& key_quest_ids() const { return key_quest_ids_; }
    // Non-zero when a lost battle may be continued.
    int continue_flg() const { return continue_flg_; }
    // Texts the battle loader and the battle rules read, kept as the server sent them.
    const std::string& enemy_data() const { return enemy_data_; }
    const std::string& enemy_data_side_story_chara() const {
        return rare_ ? rare_->enemy_data_side_story_chara : none();
    }
    const std::string& intrusion_type() const { return rare_ ? rare_->intrusion_type : none(); }
    const std::string& intrusion_num() const { return rare_ ? rare_->intrusion_num : none(); }
    const std::string& intrusion_rate() const { return rare_ ? rare_->intrusion_rate : none(); }
    const std::string& intrusion_continue_flg() const { return rare_ ? rare_->intrusion_continue_flg : none(); }
    const std::string& intrusion_enemy_data() const { return rare_ ? rare_->intrusion_enemy_data : none(); }
    // Reward strings.
    const std::string& speed_reward() const { return speed_reward_; }
    int speed_reward_turn() const { return speed_reward_turn_; }
    const std::string& no_continue_reward() const { return no_continue_reward_; }
    const std::string& clear_reward() const { return clear_reward_; }
    const std::string& rank_clear_turn() const { return rank_clear_turn_; }
    // Conversations before and after the quest; 0 for none.
    int entry_conversation_id() const { return entry_conversation_id_; }
    int clear_conversation_id() const { return clear_conversation_id_; }
    // The element of the battle's stage effect; 0 for none.
    int stage_effect() const { return stage_effect_; }
    const std::string& battle_conversation_data() const { return battle_conversation_data_; }
    int bgm_id() const { return bgm_id_; }
    int bg_id() const { return bg_id_; }
    const std::string& enemy_drop_rate() const { return enemy_drop_rate_; }
    const std::string& enemy_drop_data() const { return enemy_drop_data_; }
    const std::string& enemy_drop_rate_side_story_chara() const {
        return rare_ ? rare_->enemy_drop_rate_side_story_chara : none();
    }
    const std::string& enemy_drop_data_side_story_chara() const {
        return rare_ ? rare_->enemy_drop_data_side_story_chara : none();
    }
    const std::string& intrusion_enemy_drop_rate() const { return rare_ ? rare_->intrusion_enemy_drop_rate : none(); }
    const std::string& intrusion_enemy_drop_data() const { return rare_ ? rare_->intrusion_enemy_drop_data : none(); }
    // 0 for no limit.
    int limit_turn() const { return limit_turn_; }
    int situation_type() const { return situation_type_; }
    int bg_sky_id() const { return bg_sky_id_; }
    int gimmick_correct_num() const { return gimmick_correct_num_; }

private:
    // The texts of intrusions and of side-story characters, which few quests have: kept apart,
    // only for a row that has one, so that a table of ordinary quests stays small. Rows never
    // change them, so copies share them.
    struct RareTexts {
        std::string enemy_data_side_story_chara;
        std::string intrusion_type;
        std::string intrusion_num;
        std::string intrusion_rate;
        std::string intrusion_continue_flg;
        std::string intrusion_enemy_data;
        std::string enemy_drop_rate_side_story_chara;
        std::string enemy_drop_data_side_story_chara;
        std::string intrusion_enemy_drop_rate;
        std::string intrusion_enemy_drop_data;

        // The row's rare texts, or null when it has none.
        static std::shared_ptr<const RareTexts> read(const RowReader& read);
        bool empty() const;
    };
    static const std::string& none();

    std::shared_ptr<const RareTexts> rare_;
    int quest_id_ = 0;
    std::string name_;
    int type_ = 0;
    int actpt_ = 0;
    std::string next_quest_ids_;
    std::string key_quest_ids_;
    int continue_flg_ = 0;
    std::string enemy_data_;
    std::string speed_reward_;
    int speed_reward_turn_ = 0;
    std::string no_continue_reward_;
    std::string clear_reward_;
    std::string rank_clear_turn_;
    int entry_conversation_id_ = 0;
    int clear_conversation_id_ = 0;
    int stage_effect_ = 0;
    std::string battle_conversation_data_;
    int bgm_id_ = 0;
    int bg_id_ = 0;
    std::string enemy_drop_rate_;
    std::string enemy_drop_data_;
    int limit_turn_ = 0;
    int situation_type_ = 0;
    int bg_sky_id_ = 0;
    int gimmick_correct_num_ = 0;
};
