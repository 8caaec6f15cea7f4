#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WalkTest.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

// Two players on one server become friends, played through the game binary by input alone: A's
// profile shows the public id the server gave A, B types it into the search and applies, A takes
// the offer, and both friend lists show the other as the server's store holds them. A namespace of
// its own keeps these names apart from the other walks', with which this file shares a unity batch.
namespace friend_walks {
namespace {

using walks::grouped;
using walks::Sighting;

constexpr int kPlayerA = 7850;  // the account pair-a
constexpr int kPlayerB = 7851;  // the account pair-b

class FriendWalk : public walks::WalkTest {
protected:
    // The script beside this file with A's public id put in where the player types it.
    std::string applyScript(const std::string& publicId) {
        std::ifstream in(std::string(MIVY_WALKS_DIR) + "/friend-apply.txt");
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = script.find("PUBLIC_ID");
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) script.replace(at, 9, publicId);
        return paths.writeFile("friend-apply.txt", script);
    }
    // The one relation row of an account with the other player: {accept_flg, apply_kind}, or
    // {-1, -1} when there is none.
    std::pair<int, int> relation(int ownId, int other) {
        std::pair<int, int> found{-1, -1};
        for (const engine::ValueMap& row : stored(ownId, "user_friend")) {
            if (row.at("friend_own_id").asInt() != other) continue;
            EXPECT_EQ(found.first, -1) << "one row for " << other;
            found = {row.at("accept_flg").asInt(), row.at("apply_kind").asInt()};
        }
        return found;
    }
    // The name of a stored player's set title.
    std::string degreeOf(int ownId) {
        const engine::ValueMap degrees = qfn::JSON::decodeObjectFromFile(std::string(MIVY_SOURCE_DIR) +
                                                                         "/server/data/tables/master/degree_master.json");
        const std::string id = std::to_string(storedRow(ownId, "user_status").at("degree_id").asInt());
        return degrees.count(id) ? degrees.at(id).asValueMap().at("name").asString() : "";
    }
    // A player's profile as another sees it: name, title, level and comment of the store.
    void expectProfileOf(const Sighting& seen, int ownId) {
        const engine::ValueMap record = storedRow(ownId, "user_data");
        EXPECT_EQ(seen.textAt("Frame/Name/Text"), record.at("name").asString());
        EXPECT_EQ(seen.textAt("Frame/Word/Text"), record.at("word").asString());
        EXPECT_EQ(seen.textAt("Frame/Degree/Text"), degreeOf(ownId));
        EXPECT_EQ(seen.textAt("Frame/Level/Num"), grouped(storedRow(ownId, "user_status").at("lv").asInt()));
    }
    // The machine's date, the server clock's in these walks ("Y-m-d").
    static std::string today() {
        const std::time_t now = std::time(nullptr);
        char day[16] = {};
        std::strftime(day, sizeof day, "%Y-%m-%d", std::localtime(&now));
        return day;
    }
    // The friend list's count label: friends of the store over the status's maximum.
    std::string countOf(int ownId) {
        int friends = 0;
        for (const engine::ValueMap& row : stored(ownId, "user_friend")) {
            const int flag = row.at("accept_flg").asInt();
            friends += flag == 1 || flag == 3;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%3d/%3lld", friends,
                      static_cast<long long>(storedRow(ownId, "user_status").at("friend_max").asInt()));
        return text;
    }
};

TEST_F(FriendWalk, APlayerFoundByTheIdOnTheirProfileTakesTheOfferAndBothListsShowTheOther) {
    // A reads the public id the server gave A's account.
    const std::vector<Sighting> profile = play("friend-profile.txt", "--account pair-a --screen home");
    expectCleanRun();
    ASSERT_EQ(profile.size(), 1u);
    const std::string publicId = storedRow(kPlayerA, "user_data").at("uniqid").asString();
    ASSERT_EQ(publicId.size(), 8u) << "the server gave the account a public id";
    EXPECT_EQ(profile[0].screen(), "ProfileScene");
    EXPECT_EQ(profile[0].text("user_id"), publicId);
    EXPECT_EQ(profile[0].text("name"), "アオイ");

    // B types it, finds A and applies: a pending row on both sides.
    const std::vector<Sighting> apply = playFile(applyScript(profile[0].text("user_id")), "--account pair-b --screen home");
    expectCleanRun();
    ASSERT_EQ(apply.size(), 2u);
    EXPECT_EQ(apply[0].screen(), "FriendFindProfileScene");
    expectProfileOf(apply[0], kPlayerA);
    EXPECT_EQ(apply[1].screen(), "FriendFindScene");
    EXPECT_EQ(relation(kPlayerB, kPlayerA), (std::pair<int, int>{0, 0})) << "B's request";
    EXPECT_EQ(relation(kPlayerA, kPlayerB), (std::pair<int, int>{0, 1})) << "A's offer";

    // A sees the offer and takes it: both rows are friends.
    const std::vector<Sighting> accept = play("friend-accept.txt", "--account pair-a --screen home");
    expectCleanRun();
    ASSERT_EQ(accept.size(), 4u);
    EXPECT_EQ(accept[0].textAt("PendingBtn/Num"), "1") << "one offer on the badge";
    EXPECT_EQ(accept[1].screen(), "FriendPendingScene");
    EXPECT_TRUE(accept[1].shows("ベニ"));
    EXPECT_FALSE(accept[2].shows("ベニ")) << "the offer left the list";
    EXPECT_EQ(relation(kPlayerA, kPlayerB), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(relation(kPlayerB, kPlayerA), (std::pair<int, int>{1, 0}));
    const Sighting& listA = accept[3];
    EXPECT_EQ(listA.screen(), "FriendListScene");
    EXPECT_EQ(listA.textAt("BG/Info/Num"), countOf(kPlayerA));
    EXPECT_EQ(listA.textAt("Frame/Name/Text"), storedRow(kPlayerB, "user_data").at("name").asString());
    EXPECT_EQ(listA.textAt("Frame/Lv/Num"), std::to_string(storedRow(kPlayerB, "user_status").at("lv").asInt()));
    EXPECT_EQ(listA.textAt("Frame/FriendLv/Text"), "絆Lv1");
    // B's last login is the start that applied, moments ago, as the store stamped it.
    EXPECT_EQ(storedRow(kPlayerB, "user_data").at("login_date").asString().substr(0, 10), today());
    EXPECT_EQ(listA.textAt("Frame/Login/Text"), "1分前");

    // B's list shows A, and A's profile from it.
    const std::vector<Sighting> list = play("friend-list.txt", "--account pair-b --screen home");
    expectCleanRun();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].textAt("BG/Info/Num"), countOf(kPlayerB));
    EXPECT_EQ(list[0].textAt("Frame/Name/Text"), "アオイ");
    EXPECT_EQ(list[0].textAt("Frame/Login/Text"), "1分前") << "A's start that took the offer";
    EXPECT_EQ(list[1].screen(), "FriendListProfileScene");
    expectProfileOf(list[1], kPlayerA);
}

}  // namespace
}  // namespace friend_walks

#endif
