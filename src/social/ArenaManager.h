#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/PlayerBattleManager.h"
#include "engine/Value.h"
#include "lib/BaseSingle.h"

namespace engine {
class Node;
}

// The state of one arena match, from the choice of its kind to the result screen: the play kind,
// the start of a match (a fresh relay manager connected to "/versus"), world matching and the
// room events the relay hears, the scoring of the result, the national ranking and an owed
// penalty. Every field is zero until a match starts; its destruction withdraws a held room.
class ArenaManager : public BaseSingle<ArenaManager>, public PlayerBattleManager::Listener {
public:
    enum PlayKind : int { kPlayKindNone = 0, kPlayKindWorld = 1, kPlayKindFriendHost = 2, kPlayKindFriendJoin = 3 };

    // One row of the arena ranking.
    struct RankingData {
        int own_id = 0;
        std::string name;
        int class_num = 0;
        int point = 0;
        int avatar_weapon_id = 0;
        int avatar_body_id = 0;
        int avatar_head_id = 0;
        int avatar_acc_id = 0;
    };

    // The screens a match ends on.
    static constexpr const char* kArenaEntranceScreen = "arena-entrance";
    static constexpr const char* kArenaResultScreen = "arena-result";
    static constexpr const char* kResultPath = "/match/result.php";
    static constexpr const char* kRankingPath = "/match/get_ranking_data.php";

    ArenaManager();
    ~ArenaManager() override;

    // Starts a match of the kind: the match's own records cleared, a new relay manager connected
    // (onConnected runs once it is), and for a world match whether a promotion series runs.
    void init(PlayKind kind, std::function<void()> onConnected);
    // World matching: ask the server for an opponent; its reply names the room, which is then
    // joined. The cancel withdraws a held room key (nothing is sent without one).
    static constexpr const char* kWorldMatchingPath = "/match/world_matching.php";
    static constexpr const char* kWorldMatchingCancelPath = "/match/world_matching_cancel.php";
    void worldMatchingRequest();
    void callbackWorldMatching(const engine::ValueMap& reply);
    void worldMatchingCancelRequest();
    // The join answer: a room was found when it carries "room_data".
    void callbackSocketIOJoin(const engine::ValueMap& data) override;
    // "preparation" and "disconnect": the first only arms, the second ends the match.
    void callbackSocketIOPreparation(const engine::ValueMap& data) override;
    // The battle's deciding turn: the match is over (a later "disconnect" no longer ends it); its
    // outcome and the bonuses it earned are kept and the result screen follows (the entrance for
    // a friend match joined by key, which is not scored).
    void callbackBattleEnd(const PlayerBattleManager::BattleEnd& end) override;
    // Ends a match the other side left: a friend match returns to the entrance unscored, any
    // other is won with the alive bonus alone.
    void replaceSceneBattleEnd();
    // The scoring of a world match the other side left: won, no points of its own and the alive
    // bonus alone (the end of an abandoned match, and the result screen opened by name).
    void scoreAbandonedMatch();
    // A world match standing for an owed penalty: started afresh, lost, in the room the penalty
    // was owed in (the penalty popup, and the result screen opened by name).
    void startPenaltyMatch();
    // The sum of the rates of the battle bonuses earned (at most 1.1).
    float makeBattleBonusRate() const;
    // Scores a world match at the server: the add point (an owed penalty in place of the
    // class's win or lose point) times one plus the bonus rate. Friend matches are not scored:
    // nothing is sent and the answer is false.
    bool resultRequest();
    void callbackResultRequest(const engine::ValueMap& reply);
    // The national ranking, in rank order (the reply's rows by ascending numeric key).
    void getRankingRequest();
    void callbackGetRankingRequest(const engine::ValueMap& reply);
    // An owed penalty turns into a lost world match: the penalty popup on the parent, whose
    // button opens the result screen. False (and nothing happens) when nothing is owed.
    bool isPenalty(engine::Node* parent);
    bool getCompetition() const { return competition_; }
    bool getPromotionBattle() const { return promotionBattle_; }
    bool getPreparation() const { return preparation_; }

    virtual std::vector<RankingData> getRankingData() const { return rankingData_; }
    virtual int getOwnRanking() const { return ownRanking_; }
    virtual int getRankingMax() const { return rankingMax_; }
    virtual PlayKind getKind() const { return kind_; }
    virtual engine::ValueMap getresultResponseData() const { return resultResponseData_; }
    virtual bool getResult() const { return result_; }
    virtual void setResult(bool won) { result_ = won; }
    virtual int getAddPoint() const { return addPoint_; }
    virtual void setAddPoint(int point) { addPoint_ = point; }
    virtual bool getBBAlive() const { return bbAlive_; }
    virtual void setBBAlive(bool set) { bbAlive_ = set; }
    virtual bool getBBAllEnemyKill() const { return bbAllEnemyKill_; }
    virtual void setBBAllEnemyKill(bool set) { bbAllEnemyKill_ = set; }
    virtual bool getBBAttack() const { return bbAttack_; }
    virtual void setBBAttack(bool set) { bbAttack_ = set; }
    virtual bool getBBSpeed() const { return bbSpeed_; }
    virtual void setBBSpeed(bool set) { bbSpeed_ = set; }
    virtual bool getBBNoDamage() const { return bbNoDamage_; }
    virtual void setBBNoDamage(bool set) { bbNoDamage_ = set; }
    virtual bool getBBSkill() const { return bbSkill_; }
    virtual void setBBSkill(bool set) { bbSkill_ = set; }
    virtual int getHostOwnId() const { return hostOwnId_; }
    bool isMatching() const { return matching_; }
    // The tournament mode is closed in this game.
    bool isTournamentOpen() const { return false; }

protected:
    // The match's kind, as starting a match stores it.
    void setKind(PlayKind kind) { kind_ = kind; }

private:
    static void replaceSceneArena(const char* screen);

    bool promotionBattle_ = false;
    bool preparation_ = false;
    bool matching_ = false;
    bool competition_ = false;
    std::vector<RankingData> rankingData_;
    int ownRanking_ = 0;
    int rankingMax_ = 0;
    PlayKind kind_ = kPlayKindNone;
    engine::ValueMap resultResponseData_;
    bool result_ = false;
    int addPoint_ = 0;
    bool bbAlive_ = false;
    bool bbAllEnemyKill_ = false;
    bool bbAttack_ = false;
    bool bbSpeed_ = false;
    bool bbNoDamage_ = false;
    bool bbSkill_ = false;
    int hostOwnId_ = 0;
};
