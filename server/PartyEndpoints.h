#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class RouteTable;

// The party editor's and the support setting's endpoints, answered from and applied to the
// requesting account's rows:
// - "/item_data/character/party_conf.php" {"party_id", "list": five member u_ids joined by ",",
//   "skill_list": three theme skill ids joined by ","} writes the members ("id1" to "id5") and
//   theme skills ("thema_skill_id1" to "thema_skill_id3") into the account's "user_party" row of
//   that party and answers {}. A party the account lacks, a member it does not own, one member
//   twice, or lists of another length are refused and change nothing.
// - "/user/update_user_data_party_id.php" {"party_id": 1 to 10} chooses the party of ordinary
//   quests ("user_data" "party_id") and answers {"party_id"}.
// - "/item_data/character/guest_conf.php" {"u_id1", "u_id2", "u_id3"} sets the three support
//   characters ("user_status" "guest_u_id1" to "guest_u_id3"; 0 for none, a missing key is 0)
//   and answers the status row as "status". A character the account does not own is refused.
class PartyEndpoints {
public:
    static constexpr const char* kPartyConfPath = "/item_data/character/party_conf.php";
    static constexpr const char* kPartyIdPath = "/user/update_user_data_party_id.php";
    static constexpr const char* kGuestConfPath = "/item_data/character/guest_conf.php";

    explicit PartyEndpoints(AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    std::optional<std::string> partyConf(int ownId, const rapidjson::Document& params, int& code);
    std::optional<std::string> partyId(int ownId, const rapidjson::Document& params, int& code);
    std::optional<std::string> guestConf(int ownId, const rapidjson::Document& params, int& code);
    bool owns(int ownId, long long uId);

    AccountStore& accounts_;
};
