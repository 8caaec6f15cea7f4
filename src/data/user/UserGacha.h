#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserGachaValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_gacha", rows by "gacha_id"; loaded in user batch 3, never cached.
template <class V>
class UserGachaBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "gacha_id"); }
    std::string getTableName() override { return "user_gacha"; }
};

// The player's summons, with the draw, the redraw of a retry summon and the acceptance of a
// retry draw. The server decides every outcome; nothing changes before a reply, and a reply
// that lacks the summon and boost count it always names changes nothing.
class UserGacha : public UserGachaBase<UserGachaValueEx>, public BaseSingle<UserGacha> {
public:
    static constexpr const char* kConfPath = "/gacha/conf.php";
    static constexpr const char* kRetryConfPath = "/gacha/retry_conf.php";
    static constexpr const char* kRetryGetPath = "/gacha/retry_get.php";
    // The warning ticker's message of an undecided retry draw.
    static constexpr int kRetryTelopMessage = 0;

    // requests; each true when it was made
    // "id" the summon, "cnt" the draws, "value" the paying ticket's item id (0: the summon's own
    // currency pays).
    bool confRequest(int id, int cnt, int value);
    bool retryConfRequest(int id, int cnt);
    bool retryDecisionRequest(int id);
    void callbackConf(engine::ValueMap& reply);
    void callbackRetryConf(engine::ValueMap& reply);
    void callbackRetryDecision(engine::ValueMap& reply);

    // The lowest summon whose retry draw awaits a decision; 0 when none does.
    int getRetryNotDecision() const;
    void showRetryTelop() const;
    void hideRetryTelop() const;
    // Stores the boost count of that summon's row, when the table has one.
    void setBoostCnt(int gachaId, int value);

private:
    // The tables a draw and a redraw refresh; false (nothing applied) for a reply without
    // "gacha_id" and "boost_cnt".
    bool applyDraw(engine::ValueMap& reply, const char* path);
};
