#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"
#include "lib/BaseSingle.h"

// The state of one arena match, from the choice of its kind to the result screen. Built so far
// as far as the quest flow reads it: the play kind and the match's records, all zero until a
// match starts.
class ArenaManager : public BaseSingle<ArenaManager> {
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
