#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "ServerApiTest.h"
#include "SignedClient.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

// The ghosts of the story map come from the asking account's own store: its ghosts and the
// messages they left, one taken out as the game shows it.
class GhostEndpointApi : public ServerApiTest {
protected:
    // The values of one column of a table map's rows, in row order.
    static std::vector<int> column(const rapidjson::Value& table, const char* key) {
        std::vector<int> out;
        for (const auto& member : table.GetObject()) {
            if (member.value.IsObject() && member.value.HasMember(key)) out.push_back(member.value[key].GetInt());
        }
        return out;
    }
};

TEST_F(GhostEndpointApi, EachAccountGetsItsOwnGhostsAndAShownMessageIsGone) {
    const std::string gacha = "fixture-gacha";  // own id 6550
    rapidjson::Document ghosts = call("/quest/get_ghost_data.php", "", gacha);
    ASSERT_TRUE(ghosts["data"].IsObject() && ghosts["message"].IsObject());
    EXPECT_EQ(column(ghosts["data"], "continent_id"), (std::vector<int>{1, 2}));
    for (int owner : column(ghosts["data"], "own_id")) EXPECT_EQ(owner, 6550) << "the account's own rows";
    EXPECT_EQ(column(ghosts["message"], "u_id"), (std::vector<int>{1, 2, 3}));

    // Message 2 announced "0:500": taking it out gives the gold, and the reply holds the balances
    // and no message table (the game has taken the message out already, and a table here would
    // bring back one it has shown since).
    rapidjson::Document given = call("/quest/del_ghost_message_data.php", R"("id":2)", gacha);
    EXPECT_FALSE(given.HasMember("message"));
    ASSERT_TRUE(given.HasMember("game_money"));
    EXPECT_EQ(given["game_money"].GetInt(), 5000 + 500);
    EXPECT_EQ(column(call("/quest/get_ghost_data.php", "", gacha)["message"], "u_id"), (std::vector<int>{1, 3}));
    EXPECT_EQ(column(call("/quest/get_ghost_data.php", "", kReturning)["message"], "u_id"), (std::vector<int>{1, 2, 3}))
        << "another account keeps its messages";

    // The game's resend of a message it has shown changes and gives nothing more.
    EXPECT_EQ(call("/quest/del_ghost_message_data.php", R"("id":2)", gacha).MemberCount(), 0u);
    EXPECT_EQ(column(call("/quest/get_ghost_data.php", "", gacha)["message"], "u_id"), (std::vector<int>{1, 3}));
}

}  // namespace
