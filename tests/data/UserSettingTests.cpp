/*
 * Checks how the settings table reads the player's row, posts a changed copy and keeps three saved
 * volume keys in step. The main path is to copy the record, change the copy and send it: the
 * volumes are saved at once, but the record waits for the reply, and giving the send up puts the
 * saved volumes back. Other tests cover where the volumes come from with and without a row, the
 * push registration, and what reaches the log. The table, the saved defaults, the sound kit and
 * the HTTP client are shared, so the order of loading, saving and sending matters in each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "audio/SoundKit.h"
#include "core/HttpClientEx.h"
#include "core/Sound.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UserData.h"
#include "data/user/UserSetting.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/UserDefaults.h"

namespace {

constexpr const char* kSetSetting = "/user/set_setting.php";
// The fixture player's settings row as the server holds it.
constexpr const char* kRecordRow = R"({"own_id": 1001, "bgm_volume": 6, "se_volume": 5, "voice_volume": 4,
    "push_notification_flg": 1, "device_token": "fixture-device-token", "push_reg_id": "fixture-push-reg-id",
    "unique_id": "fixture-unique-id", "pass": "fixture-pass", "review_version": "1.0.0", "skip_flg": 0,
    "auto_keep_flg": 1, "auto_skill_flg": 0, "auto_flg": 0})";

using datatest::json;

// The record's row with some columns replaced.
UserSettingValue rowWith(const engine::ValueMap& changes) {
    // Parsed anew for each call, so the changes made for one copy do not show up in the next.
    engine::ValueMap row = json(kRecordRow);
    for (const auto& [column, value] : changes) row[column] = value;
    return UserSettingValue(row);
}

class UserSettingTest : public datatest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        settings = UserSetting::getOrCreate();
    }
    // Sound and its volume source outlive a test object, so they are removed here; otherwise the
    // next test would start with this one's source.
    void TearDown() override {
        Sound::destroyInstance();
        Sound::setVolumeSource(nullptr);
        ServerTest::TearDown();
    }

    // Resets the server once the row is in, so a test finds only its own requests in received().
    // The tests script their replies after this call.
    void load() {
        ASSERT_TRUE(loadUserTable(settings));
        ASSERT_TRUE(server->reset());
    }
    // The three keys as the store holds them (nullopt: absent).
    static std::vector<std::optional<int>> saved() {
        auto& defaults = engine::UserDefaults::shared();
        std::vector<std::optional<int>> out;
        // The order music, sound effects, voice is shared by saved(), save(), volumes() and
        // categories(), so their results can be compared by position.
        for (const char* key : {Sound::kMusicVolumeKey, Sound::kSoundVolumeKey, Sound::kVoiceVolumeKey}) {
            // hasKey is asked first because a plain int could not tell an absent key from a stored
            // number.
            out.push_back(defaults.hasKey(key) ? std::optional<int>(defaults.intFor(key)) : std::nullopt);
        }
        return out;
    }
    static void save(int music, int sound, int voice) {
        auto& defaults = engine::UserDefaults::shared();
        defaults.setInt(Sound::kMusicVolumeKey, music);
        defaults.setInt(Sound::kSoundVolumeKey, sound);
        defaults.setInt(Sound::kVoiceVolumeKey, voice);
    }
    std::vector<int> volumes() const {
        return {settings->getMusicVolume(), settings->getSoundVolume(), settings->getVoiceVolume()};
    }
    // The music, sound-effect and voice category volumes sound has set.
    static std::vector<float> categories() {
        auto& kit = audio::SoundKit::shared();
        std::vector<float> out;
        // A category the kit does not have reads as -1, which matches none of the expected
        // volumes.
        for (int id : {0, 1, 2}) out.push_back(kit.category(id) ? kit.category(id)->volume : -1.0f);
        return out;
    }
    bool failed() const { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed; }
    // The value is null until a row arrives, so load() or setValue has to come before this.
    const UserSettingValue& record() const { return *settings->getValue(); }

    // Points at the singleton, so it is of no use once a test calls UserSetting::destroyInstance.
    UserSetting* settings = nullptr;
};

// The loaded values are the same as in kRecordRow. The copies made by rowWith depend on that: if
// the two drifted apart, an unchanged copy would look changed.
TEST_F(UserSettingTest, TheRecordReadsEveryColumnOfItsRow) {
    EXPECT_EQ(settings->getValue(), nullptr) << "no record before a load";
    load();
    const UserSettingValue& r = record();
    EXPECT_EQ(r.getOwnId(), 1001);
    EXPECT_EQ(r.getBgmVolume(), 6);
    EXPECT_EQ(r.getSeVolume(), 5);
    EXPECT_EQ(r.getVoiceVolume(), 4);
    EXPECT_EQ(r.getPushNotificationFlg(), 1);
    EXPECT_EQ(r.getDeviceToken(), "fixture-device-token");
    EXPECT_EQ(r.getPushRegId(), "fixture-push-reg-id");
    EXPECT_EQ(r.getUniqueId(), "fixture-unique-id");
    EXPECT_EQ(r.getPass(), "fixture-pass");
    EXPECT_EQ(r.getReviewVersion(), "1.0.0");
    EXPECT_EQ(r.getSkipFlg(), 0);
    EXPECT_EQ(r.getAutoKeepFlg(), 1);
    EXPECT_EQ(r.getAutoSkillFlg(), 0);
    EXPECT_EQ(r.getAutoFlg(), 0);
}

TEST_F(UserSettingTest, ACopyThatChangesNoneOfTheEightFieldsPostsAndSavesNothing) {
    load();
    // The first copy is untouched, and the others differ only in columns that are not posted, such
    // as the token, the pass and own_id. The decision to send must therefore look at the eight
    // posted fields and not at the whole row.
    const std::vector<UserSettingValue> copies{
        record(),
        rowWith({{"device_token", engine::Value("another-token")}}),
        rowWith({{"pass", engine::Value("another-pass")}}),
        rowWith({{"push_reg_id", engine::Value("x")}, {"unique_id", engine::Value("y")},
                 {"review_version", engine::Value("9")}, {"own_id", engine::Value(5)}}),
    };
    for (const UserSettingValue& copy : copies) EXPECT_FALSE(settings->sendSetSettingRequest(copy));
    frames.step(5);
    EXPECT_TRUE(server->received(kSetSetting).empty());
    // The keys were absent before, and a copy that is not sent must not create them.
    EXPECT_EQ(saved(), (std::vector<std::optional<int>>{std::nullopt, std::nullopt, std::nullopt}));
}

TEST_F(UserSettingTest, AChangeOfAutoAlonePostsAllEightAndRewritesTheVolumeKeys) {
    load();
    // The nines differ from the record's 6, 5 and 4, so the check below can tell that the keys
    // were written although no volume changed.
    save(9, 9, 9);
    UserSettingValue copy = record();
    copy.setAutoFlg(1);
    ASSERT_TRUE(settings->sendSetSettingRequest(copy));
    EXPECT_EQ(saved(), (std::vector<std::optional<int>>{6, 5, 4})) << "at once, with the unchanged volumes";
    EXPECT_EQ(record().getAutoFlg(), 0) << "the record waits for the reply";
    ASSERT_TRUE(stepUntil([&] { return record().getAutoFlg() == 1; }));

    engine::ValueMap sent = json(server->received(kSetSetting).at(0).data);
    // These parameters are added by the client and not by the settings table. They are taken out
    // so that the rest can be compared as an exact set.
    for (const char* common : {"uuid", "verUp_flg", "os_type", "update_flg", "change_day_flg", "mainte_flg"}) {
        sent.erase(common);
    }
    std::set<std::string> keys;
    for (const auto& [key, value] : sent) {
        keys.insert(key);
        // The flags have to travel as integers too, not as booleans or text.
        EXPECT_EQ(value.type(), engine::Value::Type::Int) << key;
    }
    // The posted names are not the row's columns: bgm_volume goes out as bgm,
    // push_notification_flg as notification and skip_flg as skip.
    EXPECT_EQ(keys, (std::set<std::string>{"bgm", "se", "voice", "auto_keep_flg", "auto_skill_flg", "notification",
                                           "skip", "auto_flg"}));
    EXPECT_EQ(sent["bgm"].asInt(), 6);
    EXPECT_EQ(sent["se"].asInt(), 5);
    EXPECT_EQ(sent["voice"].asInt(), 4);
    EXPECT_EQ(sent["auto_keep_flg"].asInt(), 1);
    EXPECT_EQ(sent["notification"].asInt(), 1);
    EXPECT_EQ(sent["auto_flg"].asInt(), 1);
    // The reply is the whole row.
    EXPECT_EQ(record().getPass(), "fixture-pass");
    EXPECT_EQ(record().getBgmVolume(), 6);
    EXPECT_EQ(settings->getLoadState(), BaseDataTable::kStateLoaded);
}

TEST_F(UserSettingTest, TheSendGoesOutBesideASlowQueuedRequest) {
    constexpr const char* kParty = "/user/update_user_data_party_id.php";
    load();
    // The reply to the party request is held back until the gate named "party" is opened.
    ASSERT_TRUE(server->script(kParty, R"([{"holdUntil": "party"}])"));
    ASSERT_TRUE(UserData::getInstance()->setPartyIdRequest(2));
    UserSettingValue copy = record();
    copy.setBgmVolume(10);
    ASSERT_TRUE(settings->sendSetSettingRequest(copy));
    // The gate is still closed at this point. If the settings had to wait behind the party
    // request, this would never come true.
    ASSERT_TRUE(stepUntil([&] { return record().getBgmVolume() == 10; }));
    EXPECT_TRUE(server->received(kParty).empty()) << "the queued request is still waiting for its reply";
    // The one queued request is the party's, so the settings post went through without a place in
    // the queue.
    EXPECT_EQ(HttpClientEx::getInstance()->queuedCount(), 1u);
    ASSERT_TRUE(server->openGate("party"));
    // Lets the held request finish, so nothing is left waiting when the test ends.
    ASSERT_TRUE(stepUntil([&] { return HttpClientEx::getInstance()->queuedCount() == 0; }));
}

TEST_F(UserSettingTest, VolumesComeFromTheSavedKeysUntilTheTableLoadsAndSoundReadsTheSame) {
    DataBaseManager::createInstance();  // the data layer's start installs the volume source
    Sound::createInstance();
    EXPECT_EQ(volumes(), (std::vector<int>{7, 7, 7})) << "no table, no saved keys";
    Sound::_instance->setVolumeWithUserSetting();
    // A category's volume is a tenth of the setting: 7 gives 0.7, and the top value used here, 10,
    // gives 1.0.
    EXPECT_EQ(categories(), (std::vector<float>{0.7f, 0.7f, 0.7f}));

    // The voice is saved as 0 on purpose: a stored 0 has to count as silence and not fall back to
    // the 7 of an absent key.
    save(10, 3, 0);
    EXPECT_EQ(volumes(), (std::vector<int>{10, 3, 0}));
    Sound::_instance->setVolumeWithUserSetting();
    EXPECT_EQ(categories(), (std::vector<float>{1.0f, 0.3f, 0.0f}));

    load();
    EXPECT_EQ(volumes(), (std::vector<int>{6, 5, 4})) << "the record's, whatever is saved";
    Sound::_instance->setVolumeWithUserSetting();
    EXPECT_EQ(categories(), (std::vector<float>{0.6f, 0.5f, 0.4f}));

    // Without the table sound reads the store itself.
    UserSetting::destroyInstance();
    // The saved 10, 3 and 0 come back because loading the row did not rewrite the keys. From here
    // on the settings pointer is no longer used.
    Sound::_instance->setVolumeWithUserSetting();
    EXPECT_EQ(categories(), (std::vector<float>{1.0f, 0.3f, 0.0f}));
}

// A failure, how the player gives it up (answering goes back to the start), and whether the
// keys were saved before the send.
struct GivenUpSend {
    const char* script;
    // The name of the popup this failure raises; answering another name would not find it.
    const char* popup;
    // When false, the keys are absent before the send, so putting them back means removing them
    // and not writing some default.
    bool savedBefore;
};

// Runs the same steps once for each failure, on top of the ordinary settings fixture.
class UserSettingFailureTest : public UserSettingTest, public ::testing::WithParamInterface<GivenUpSend> {};

TEST_P(UserSettingFailureTest, AGivenUpSendPutsTheSavedVolumesBackAndSoundPlaysWhatTheServerHolds) {
    load();
    if (GetParam().savedBefore) save(8, 2, 1);
    // Holds either 8, 2, 1 or three absent keys, depending on the parameter.
    const std::vector<std::optional<int>> before = saved();
    Sound::createInstance();
    // Sound and the volume source are in place before the failure, so that giving up the send has
    // something to set the volumes on.
    UserSetting::installVolumeSource();

    ASSERT_TRUE(server->script(kSetSetting, GetParam().script));
    UserSettingValue copy = record();
    // Only the music and the voice change, so the saved keys should read 0 and 10 with the
    // record's 5 between them.
    copy.setBgmVolume(0);
    copy.setVoiceVolume(10);
    ASSERT_TRUE(settings->sendSetSettingRequest(copy));
    EXPECT_EQ(saved(), (std::vector<std::optional<int>>{0, 5, 10}));
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    EXPECT_EQ(saved(), (std::vector<std::optional<int>>{0, 5, 10})) << "not before the player answers";
    ASSERT_TRUE(answerPopup(GetParam().popup, "button_title"));
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(record().getBgmVolume(), 6) << "the record never changed";
    // Sound follows the loaded record. It plays neither the 0, 5, 10 that were sent nor the saved
    // keys just put back.
    EXPECT_EQ(categories(), (std::vector<float>{0.6f, 0.5f, 0.4f}));
}

// Each case joins one kind of failure with one starting state of the keys: a reply with a code
// over saved keys, and an HTTP error over absent ones.
INSTANTIATE_TEST_SUITE_P(Failures, UserSettingFailureTest,
                         ::testing::Values(GivenUpSend{R"([{"code": 3}])", "UnexpectedErrorPopup", true},
                                           GivenUpSend{R"([{"http": 500}])", "HttpConnectErrorPopUp", false}));

TEST_F(UserSettingTest, TwoSendsGivenUpLeaveTheVolumesOfBeforeTheFirst) {
    load();
    save(8, 8, 8);
    ASSERT_TRUE(server->script(kSetSetting, R"([{"code": 3}, {"code": 3}])"));
    UserSettingValue first = record();
    first.setBgmVolume(1);
    // Built on the first copy, because the record still holds 6 until a reply arrives.
    UserSettingValue second = first;
    second.setBgmVolume(2);
    ASSERT_TRUE(settings->sendSetSettingRequest(first));
    ASSERT_TRUE(settings->sendSetSettingRequest(second));
    EXPECT_EQ(saved(), (std::vector<std::optional<int>>{2, 5, 4}));
    ASSERT_TRUE(stepUntil([&] {
        int popups = 0;
        // Each matching child adds one to the count, so the wait ends only when both failures show
        // their popup.
        for (engine::Node* child : screen->children()) popups += child->name() == "UnexpectedErrorPopup";
        return popups == 2;
    }));
    EXPECT_EQ(saved(), (std::vector<std::optional<int>>{2, 5, 4})) << "not before the player answers";
    // Answering one goes back to the start, and the other popup goes with its screen.
    ASSERT_TRUE(answerPopup("UnexpectedErrorPopup", "button_title"));
    // Gives the second popup the frames to go away with its screen, so that both sends have been
    // given up before the keys are read.
    frames.step(3);
    // The second send found 1, 5, 4 in the keys, left by the first. Ending with those would be
    // wrong; the values from before both sends have to win.
    EXPECT_EQ(saved(), (std::vector<std::optional<int>>{8, 8, 8}));
}

TEST_F(UserSettingTest, AReplyWithoutTheVolumesIsUnexpectedAndKeepsTheRecord) {
    load();
    // The reply has a result, but the row in it lacks the volumes. It is handled like a failure,
    // with the same popup as a reply with a code.
    ASSERT_TRUE(server->script(kSetSetting, R"([{"result": {"own_id": 1001}}])"));
    UserSettingValue copy = record();
    copy.setSkipFlg(1);
    ASSERT_TRUE(settings->sendSetSettingRequest(copy));
    ASSERT_TRUE(stepUntil([&] { return popup("UnexpectedErrorPopup") != nullptr; }));
    EXPECT_EQ(record().getBgmVolume(), 6) << "not silenced by a row of zeros";
    // The change asked for in the copy is not applied either; the record stays as loaded.
    EXPECT_EQ(record().getSkipFlg(), 0);
}

TEST_F(UserSettingTest, ThePushRegistrationIsComparedByteForByte) {
    EXPECT_FALSE(settings->needsToUpdatePushID("")) << "no record: nothing registered";
    EXPECT_TRUE(settings->needsToUpdatePushID("token"));
    settings->setValue(json(R"({"push_reg_id": ""})"));
    EXPECT_FALSE(settings->needsToUpdatePushID(""));
    // A single space is not trimmed away, so it differs from the empty id that is registered.
    EXPECT_TRUE(settings->needsToUpdatePushID(" "));

    // The home screen's round: the server takes the token, and the device records it.
    load();
    // Longer than the registered id by one character, so a comparison that stopped at the shorter
    // length would miss the change.
    const std::string token = "fixture-push-reg-id2";
    EXPECT_FALSE(settings->needsToUpdatePushID("fixture-push-reg-id"));
    ASSERT_TRUE(settings->needsToUpdatePushID(token));
    bool updated = false;
    HttpClientEx::getInstance()->sendPost("/user/update_push_id.php",
                                          engine::ValueMap{{"push_id", engine::Value(token)}},
                                          [&](engine::ValueMap& reply) {
                                              updated = reply["updated"].asBool();
                                              // The id is recorded only once the server says it
                                              // took it; otherwise the device would stop offering
                                              // a token the server does not have.
                                              if (updated) settings->setPushID(token);
                                          });
    ASSERT_TRUE(stepUntil([&] { return updated; }));
    // Recording the token is what ends the round: the same token now equals the registered one.
    EXPECT_FALSE(settings->needsToUpdatePushID(token));
    EXPECT_EQ(json(server->received("/user/update_push_id.php").at(0).data)["push_id"].asString(), token);
}

TEST_F(UserSettingTest, ThePlayersSecretsNeverReachTheLog) {
    std::vector<std::string> lines;
    const engine::LogLevel threshold = engine::Log::threshold();
    engine::Log::setThreshold(engine::LogLevel::Debug);
    // Installed before the load, so the arrival of the row with all four secrets is watched as
    // well.
    engine::Log::setSink([&](engine::LogLevel, const std::string& area, const std::string& text) {
        lines.push_back(area + " " + text);
    });
    load();
    ASSERT_TRUE(server->script(kSetSetting, R"([{"code": 3}])"));
    UserSettingValue copy = record();
    copy.setSeVolume(1);
    ASSERT_TRUE(settings->sendSetSettingRequest(copy));
    ASSERT_TRUE(stepUntil([&] { return failed(); }));
    ASSERT_TRUE(answerPopup("UnexpectedErrorPopup", "button_title"));
    // The record still holds 5 after the first send was given up, so the same copy differs from it
    // and goes out again. This time the reply is a good one, which covers the success path too.
    ASSERT_TRUE(settings->sendSetSettingRequest(copy));
    ASSERT_TRUE(stepUntil([&] { return record().getSeVolume() == 1; }));
    // The sink fills a local vector, so it is taken off before the lines are searched.
    engine::Log::setSink(nullptr);
    engine::Log::setThreshold(threshold);
    for (const std::string& line : lines) {
        for (const char* secret : {"fixture-pass", "fixture-device-token", "fixture-push-reg-id", "fixture-unique-id"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

}  // namespace
