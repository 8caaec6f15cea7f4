/*
 * Checks that the registration state follows the account file: without it the player is new and
 * has an empty uuid, with it the uuid is the file's text. The last test follows that uuid into the
 * User-Agent, where it travels encrypted. The managers are singletons, so the fixture destroys
 * them around each test.
 */
#include <gtest/gtest.h>

#include "engine/UserDefaults.h"
#include "lib/Base64.h"
#include "lib/CryptAES.h"
#include "lib/HTTPHelperEx.h"
#include "lib/StrUtils.h"
#include "support/TempPaths.h"
#include "ui/EngineUtils.h"
#include "ui/RegistManager.h"

namespace {

class RegistManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The TempPaths member is built with the fixture, before SetUp runs, so the defaults are
        // reloaded after it is in place.
        engine::UserDefaults::shared().reload();
        RegistManager::destroyInstance();
        HTTPHelperEx::destroyInstance();
    }
    void TearDown() override {
        RegistManager::destroyInstance();
        HTTPHelperEx::destroyInstance();
    }

    // The uuid field of a User-Agent built as the API client builds it.
    static std::string sealedUuidOfUserAgent() {
        // Existing instances are kept, so a second call in one test shows whether the same manager
        // picks up a changed file.
        if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
        if (!RegistManager::_instance) RegistManager::createInstance();
        const std::string ua = HTTPHelperEx::_instance->genUserAgent(RegistManager::_instance->getUUID(),
                                                                     HTTPHelperEx::kCryptAESKey());
        // The fields are separated by colons, a character Base64 does not use, so the encrypted
        // uuid stays in one piece as the second field.
        std::vector<std::string> parts = qfn::StrUtils::split(ua, ":");
        return parts.size() > 1 ? parts[1] : std::string();
    }

    support::TempPaths paths;
};

TEST_F(RegistManagerTest, NewDeviceHasNoUuid) {
    ASSERT_TRUE(RegistManager::createInstance());
    RegistManager* regist = RegistManager::_instance;
    EXPECT_TRUE(regist->isNewbieUser());
    EXPECT_EQ(regist->getUUID(), "");
    EXPECT_EQ(regist->getOwnID(), 0);
}

TEST_F(RegistManagerTest, AccountFileMarksAReturningPlayer) {
    // The file has to exist before the manager is created, as it would for a returning player.
    ASSERT_TRUE(EngineUtils::writeToFile(std::string("3f2c-uuid"), RegistManager::kFileNameUniqueData));
    RegistManager::createInstance();
    EXPECT_FALSE(RegistManager::_instance->isNewbieUser());
    EXPECT_EQ(RegistManager::_instance->getUUID(), "3f2c-uuid");
    // Read afresh each time: a takeover that rewrote the file is seen at once.
    EngineUtils::writeToFile(std::string("adopted"), RegistManager::kFileNameUniqueData);
    EXPECT_EQ(RegistManager::_instance->getUUID(), "adopted");
}

TEST_F(RegistManagerTest, UserAgentBeforeRegistrationEncryptsAnEmptyUuid) {
    const std::string key = HTTPHelperEx::kCryptAESKey();
    const std::string before = sealedUuidOfUserAgent();
    // An empty uuid still gives a field with content, because the nonce and tag are encoded too:
    // 28 bytes in all.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(qfn::base64Decode(before).size(), 12u + 16u);  // nonce and tag around nothing
    EXPECT_EQ(qfn::decAES128AndBase64(key, before), "");

    EngineUtils::writeToFile(std::string("registered-uuid"), RegistManager::kFileNameUniqueData);
    EXPECT_EQ(qfn::decAES128AndBase64(key, sealedUuidOfUserAgent()), "registered-uuid");
}

}  // namespace
