/*
 * Follows an account from registration to its loaded tables: the request carries the stored uuid
 * or an empty one, the reply's uuid is kept, and the table loads are queued behind it. The order
 * of requests the server received shows which path was taken, since a returning player gets an
 * update check and a new one does not. The registration and data managers outlive a single call,
 * so tests destroy one or both to stand for a new start, and the account file on disk is compared
 * separately from the account in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "StartupTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/user/UserData.h"
#include "data/user/UserTutorial.h"
#include "engine/Log.h"
#include "lib/CryptAES.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"
#include "sdk/OfferWall.h"
#include "startup/DataManager.h"
#include "ui/RegistManager.h"

namespace {

namespace fs = std::filesystem;
using namespace startuptest;

// The uuid sealed into a User-Agent the server received.
std::string uuidOfUserAgent(const std::string& userAgent) {
    std::vector<std::string> parts = qfn::StrUtils::split(userAgent, ":");
    return parts.size() > 1 ? qfn::decAES128AndBase64(HTTPHelperEx::kCryptAESKey(), parts[1]) : "<none>";
}

class RegistrationTest : public StartupTest {
protected:
    RegistManager* regist() { return RegistManager::getOrCreate(); }

    // One registration, three master batches, one rule batch and five user batches. No update
    // check appears, as freshly loaded tables have nothing to be compared with.
    const std::vector<std::string> kNewDeviceOrder{kRegist, kMaster, kMaster, kMaster, kIni,
                                                   kUser,   kUser,   kUser,   kUser,   kUser};
};

TEST_F(RegistrationTest, ANewDeviceSendsNoUuidStoresTheOneItGetsAndLoadsEveryTableWithoutTheUpdateCheck) {
    ASSERT_TRUE(regist()->isNewbieUser());
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilLoaded());

    EXPECT_EQ(sent(kRegist)["uuid"].asString(), "");
    EXPECT_EQ(apiOrder(), kNewDeviceOrder);
    const std::string uuid = accountFile();
    EXPECT_EQ(uuid.size(), 32u) << "the file holds the uuid and nothing else: \"" << uuid << "\"";
    EXPECT_EQ(regist()->getUUID(), uuid);
    EXPECT_EQ(regist()->getOwnID(), support::LocalServer::nextNewAccountOwnId());
    // The own id is known only from the reply, so this also shows that it is passed on after the
    // registration has been answered.
    EXPECT_EQ(sdk::OfferWall::shared().userId(), std::to_string(support::LocalServer::nextNewAccountOwnId()))
        << "the SDKs know the player by the own id";
    EXPECT_FALSE(regist()->isNewbieUser());
    const fs::perms mode = fs::status(paths->writable() + RegistManager::kFileNameUniqueData).permissions();
    // Masked to the permission bits and compared as a whole, so a read bit for group or others
    // would fail too.
    EXPECT_EQ(mode & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(UserTutorial::_instance->getValue()->main_step, 0) << "the user tables are the new account's";

    // From the first table request on, every request names the new account, in its parameters
    // and in its User-Agent.
    EXPECT_EQ(uuidOfUserAgent(server->received(kRegist)[0].userAgent), "");
    for (const auto& received : server->received(kUser)) {
        EXPECT_EQ(qfn::JSON::decodeObjectFromString(received.data)["uuid"].asString(), uuid);
        EXPECT_EQ(uuidOfUserAgent(received.userAgent), uuid);
    }
}

TEST_F(RegistrationTest, AReturningDeviceHasTheUpdateCheckBetweenTheRuleTablesAndTheUserTables) {
    writeAccountFile("fixture-returning");
    ASSERT_FALSE(regist()->isNewbieUser());
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_EQ(sent(kRegist)["uuid"].asString(), "fixture-returning");
    // The new device's order with one request more, between the rules and the user tables. The
    // check must come after the tables whose stamps it compares.
    EXPECT_EQ(apiOrder(), (std::vector<std::string>{kRegist, kMaster, kMaster, kMaster, kIni, kUpdateCheck, kUser,
                                                    kUser, kUser, kUser, kUser}));
    EXPECT_EQ(accountFile(), "fixture-returning");
    EXPECT_EQ(regist()->getOwnID(), 1001);
    EXPECT_EQ(UserData::_instance->getValue()->getName(), "フィクスチャ");
    // The stored account is at step 7 or later, where a new account starts at 0; this tells the
    // two apart by their data.
    EXPECT_GE(UserTutorial::_instance->getValue()->main_step, 7);
}

TEST_F(RegistrationTest, ARegistrationLaterInTheProcessIsThatOfAReturningPlayer) {
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilLoaded());
    const std::string uuid = accountFile();
    // The title visited again starts with fresh table managers.
    DataManager::destroyInstance();
    // Without this the request order would still include the ten requests of the first
    // registration.
    ASSERT_TRUE(server->clearRecords());
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_EQ(sent(kRegist)["uuid"].asString(), uuid);
    EXPECT_EQ(accountFile(), uuid);
    // The cached master and rule tables come from their files; the update check asks what changed.
    EXPECT_EQ(apiOrder(), (std::vector<std::string>{kRegist, kUpdateCheck, kUser, kUser, kUser, kUser, kUser}));
}

TEST_F(RegistrationTest, AReplyWithoutAUuidWritesNothingQueuesNothingAndIsReportedAsUnexpected) {
    struct Case {
        const char* name;
        const char* accountFile;  // "" for a new device
        const char* reply;
    };
    const Case cases[] = {
        {"new device, no uuid", "", R"({"own_id": 7})"},
        {"new device, empty uuid", "", R"({"uuid": "", "own_id": 7})"},
        {"returning device, empty uuid", "fixture-returning", R"({"uuid": "", "own_id": 7})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is dropped before the file is changed, so no uuid held in memory from the
        // case before can stand in for this case's file.
        RegistManager::destroyInstance();
        std::filesystem::remove(paths->writable() + RegistManager::kFileNameUniqueData);
        // An empty string means no file at all, which is what a new device looks like.
        if (*c.accountFile) writeAccountFile(c.accountFile);
        ASSERT_TRUE(server->reset());
        ASSERT_TRUE(server->script(kRegist, std::string("[{\"result\": ") + c.reply + "}]"));
        // Noted before the request, because a refused reply must leave the device what it was: new
        // stays new, returning stays returning.
        const bool newbie = regist()->isNewbieUser();
        ASSERT_TRUE(regist()->registConfRequest());
        ASSERT_TRUE(stepUntil([&] { return popup("UnexpectedErrorPopup") != nullptr; }));
        ASSERT_TRUE(stepUntilIdle());
        frames.step(2);

        EXPECT_EQ(accountFile(), c.accountFile);
        EXPECT_EQ(regist()->isNewbieUser(), newbie);
        // The replies do carry an own id of 7. It stays 0 here, so a reply without a uuid is
        // refused as a whole and not taken over in part.
        EXPECT_EQ(regist()->getOwnID(), 0);
        EXPECT_EQ(apiOrder(), (std::vector<std::string>{kRegist})) << "no table load is queued";
        // Answered before the next case starts, so that its wait for a popup of the same name
        // cannot be met by this one.
        ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    }
}

TEST_F(RegistrationTest, TheUuidNeverReachesTheLog) {
    std::vector<std::string> lines;
    const engine::LogLevel threshold = engine::Log::threshold();
    // The lowest threshold lets the most detailed messages through, where a uuid would be
    // likeliest to show. The former threshold is put back at the end, as it is shared by the
    // process.
    engine::Log::setThreshold(engine::LogLevel::Debug);
    engine::Log::setSink([&lines](engine::LogLevel, const std::string& area, const std::string& text) {
        // The area is joined to the text so the search below covers both.
        lines.push_back(area + ": " + text);
    });
    writeAccountFile("fixture-returning");
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilLoaded());
    // A reply the client refuses is logged by its path alone.
    ASSERT_TRUE(server->script(kRegist, R"([{"code": 5}])"));
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilFailed());
    // The sink writes into a local list, so it has to be taken out before the function ends.
    engine::Log::setSink(nullptr);
    engine::Log::setThreshold(threshold);
    for (const std::string& line : lines) EXPECT_EQ(line.find("fixture-returning"), std::string::npos) << line;
}

TEST_F(RegistrationTest, WithoutTheServicesNothingIsSent) {
    RegistManager::installServices({});
    EXPECT_FALSE(regist()->registConfRequest());
    // A few frames give a request that was queued in spite of the refusal time to go out and be
    // seen.
    frames.step(3);
    EXPECT_TRUE(server->received().empty());
}

TEST_F(RegistrationTest, AnAccountInMemoryIsPlayedWithoutTouchingTheAccountFile) {
    writeAccountFile("fixture-returning");
    // The file names another account, so both a read from it and a write to it would show in the
    // checks that follow.
    regist()->useAccountInMemory("fixture-takeover");
    EXPECT_FALSE(regist()->isNewbieUser());
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_EQ(sent(kRegist)["uuid"].asString(), "fixture-takeover");
    // 1002 belongs to the account in memory; the one in the file has 1001, so the account in
    // memory wins over the file.
    EXPECT_EQ(regist()->getOwnID(), 1002);
    EXPECT_EQ(UserData::_instance->getValue()->getName(), "ヒキツギ");
    EXPECT_EQ(accountFile(), "fixture-returning");

    // "new": a fresh account, kept in memory too.
    RegistManager::destroyInstance();
    DataManager::destroyInstance();
    regist()->useAccountInMemory("");
    EXPECT_TRUE(regist()->isNewbieUser());
    ASSERT_TRUE(regist()->registConfRequest());
    ASSERT_TRUE(stepUntilLoaded());
    // The server's new uuid has its full 32 characters but lives in the manager alone; the file
    // below still names the first account.
    EXPECT_EQ(regist()->getUUID().size(), 32u);
    EXPECT_EQ(accountFile(), "fixture-returning");
}

}  // namespace
