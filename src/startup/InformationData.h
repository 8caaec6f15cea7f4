#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Value.h"
#include "lib/BaseSingle.h"

class CharacterRanking;

// The daily information of the land's information building: the recommended parties of the day
// and the character and arena rankings. The information screen asks for it every time it opens;
// the request goes out at most once a game day (the day starts at 05:00 local time), and the
// screens read what the last reply left here. Main thread only.
class InformationData : public BaseSingle<InformationData> {
public:
    static constexpr const char* kInfoInitPath = "/build/info_init.php";
    // The game day starts this long after local midnight.
    static constexpr int kDayStartOffset = 18000;
    static constexpr int kDaySeconds = 86400;

    // One character of a recommended party.
    struct CharacterData {
        int character_id = 0;
        int lv = 0;
        int skill_lv = 0;
        int element_lv = 0;
        int limit_num = 0;
    };
    // One recommended party and the player who formed it.
    struct RecommendedParty {
        int own_id = 0;
        // The entry's "friend" map as received, its "avatars" and "characters" maps turned into
        // lists in key order "0", "1", ...
        engine::Value friend_;
        // Elements 1, 2 and 3 of the avatars list (0 where missing).
        std::array<int, 3> avatar_ids{};
        std::vector<CharacterData> characters;
        std::vector<int> thema_skill_ids;
    };

    InformationData();
    ~InformationData() override;

    // Sends the day's request when it is due; true when it was sent.
    bool callInfoInit();
    void callbackResponse(engine::ValueMap& reply);

    // what the screens read
    const std::vector<RecommendedParty>& getRecommendedParties() const { return recommendedParties_; }
    // Null until the first reply.
    CharacterRanking* getCharacterRanking() const { return characterRanking_.get(); }
    CharacterRanking* getMatchRanking() const { return matchRanking_.get(); }
    // Unix seconds; the request is due while this is below now - 5 hours.
    long getNextRefreshTime() const { return nextRefreshTime_; }

    // One party entry of a reply.
    static RecommendedParty readParty(const engine::Value& entry);

private:
    std::vector<RecommendedParty> recommendedParties_;
    std::unique_ptr<CharacterRanking> characterRanking_;
    std::unique_ptr<CharacterRanking> matchRanking_;
    long nextRefreshTime_ = 0;
};
