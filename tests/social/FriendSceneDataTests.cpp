#include <gtest/gtest.h>

#include <string>

#include "data/master/AvatarMaster.h"
#include "engine/TextureCache.h"
#include "engine/ui/Text.h"
#include "lib/JSON.h"
#include "social/FriendSceneData.h"
#include "support/Workers.h"
#include "ui/CSLoaderEx.h"
#include "ui/UiFixture.h"

namespace {

constexpr const char* kProfile = "csb/home/friend/result/FriendResultProfilePopup.csb";

engine::Value player(const std::string& ownerIdJson, const std::string& avatars = "[1, 2, 3, 0]") {
    return engine::Value(qfn::JSON::decodeObjectFromString(
        R"({"owner_id": )" + ownerIdJson + R"(, "name": "リリア", "degree": "駆け出し冒険者", "login": "3時間前",
            "friend_lv": 2, "lv": 24, "is_lock": 1, "word": "よろしく",
            "characters": [{"u_id": 501, "character_id": 3, "lv": 30}, {"u_id": 502, "character_id": 2, "lv": 22}],
            "avatars": )" + avatars + "}"));
}

class FriendSceneDataTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AvatarMaster::destroyInstance();
        AvatarMaster::createInstance();
        engine::ValueMap table = qfn::JSON::decodeObjectFromString(
            R"({"1": {"avatar_id": 1, "set_id": 1, "kind": 0}, "2": {"avatar_id": 2, "set_id": 1, "kind": 1},
                "3": {"avatar_id": 3, "set_id": 1, "kind": 2}})");
        AvatarMaster::_instance->initResponse(table);
    }
    void TearDown() override {
        AvatarMaster::destroyInstance();
        UiFixture::TearDown();
    }
    static std::string text(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
};

TEST_F(FriendSceneDataTest, AssignReadsEveryFieldAndTheOwnerIdAsNumberOrText) {
    FriendSceneData fromText;
    ASSERT_TRUE(fromText.assign(player(R"("2001")")));
    FriendSceneData fromNumber;
    ASSERT_TRUE(fromNumber.assign(player("2001")));
    EXPECT_EQ(fromText.getOwnerId(), 2001u);
    EXPECT_EQ(fromNumber.getOwnerId(), 2001u);
    FriendSceneData large;
    ASSERT_TRUE(large.assign(player(R"("4294967295")")));
    EXPECT_EQ(large.getOwnerId(), 4294967295u);

    EXPECT_EQ(fromText.getName(), "リリア");
    EXPECT_EQ(fromText.getDegree(), "駆け出し冒険者");
    EXPECT_EQ(fromText.getLogin(), "3時間前");
    EXPECT_EQ(fromText.getFriendLv(), 2);
    EXPECT_EQ(fromText.getLv(), 24);
    EXPECT_TRUE(fromText.isLock());
    EXPECT_EQ(fromText.getWord(), "よろしく");
    ASSERT_EQ(fromText.getCharacters().size(), 2u);
    EXPECT_EQ(fromText.getCharacters()[0].character_id(), 3);
    EXPECT_EQ(fromText.getCharacters()[1].lv(), 22);
    EXPECT_EQ(fromText.getAvatarId(PHPDefine::kAvatarKindWeapon), 1);
    EXPECT_EQ(fromText.getAvatarId(PHPDefine::kAvatarKindBody), 3);
    EXPECT_EQ(fromText.getAvatarId(PHPDefine::kAvatarKindOther), 0);

    FriendSceneData copy = fromText;
    EXPECT_EQ(copy.getName(), "リリア");
    EXPECT_EQ(copy.getCharacters().size(), 2u);
}

TEST_F(FriendSceneDataTest, AMalformedPlayerMapIsRefusedAndChangesNothing) {
    FriendSceneData record;
    ASSERT_TRUE(record.assign(player("7")));
    for (const char* key : {"owner_id", "name", "degree", "login", "friend_lv", "lv", "is_lock", "word", "characters",
                            "avatars"}) {
        engine::ValueMap map = player("9").asValueMap();
        map.erase(key);
        EXPECT_FALSE(record.assign(engine::Value(map))) << key;
    }
    for (const char* id : {R"("20x1")", R"("")", R"("-3")", "-3", R"("4294967296")", R"("1.5")"}) {
        EXPECT_FALSE(record.assign(player(id))) << id;
    }
    EXPECT_FALSE(record.assign(player("9", "[1, 2, 3]"))) << "an avatar list shorter than four";
    EXPECT_FALSE(record.assign(player("9", "5"))) << "avatars that are no list";
    engine::ValueMap badCharacters = player("9").asValueMap();
    badCharacters["characters"] = engine::Value(engine::ValueVector{engine::Value(3)});
    EXPECT_FALSE(record.assign(engine::Value(badCharacters)));
    EXPECT_FALSE(record.assign(engine::Value(5)));
    EXPECT_EQ(record.getOwnerId(), 7u) << "the record is left as it was";
    EXPECT_EQ(record.getCharacters().size(), 2u);
}

TEST_F(FriendSceneDataTest, TheAsyncFillLoadsIconsAndAvatarPicturesInOrderThenFillsTheProfile) {
    FriendSceneData record;
    ASSERT_TRUE(record.assign(player("2001")));
    engine::Handle<CSLoaderEx> layout(CSLoaderEx::createNode(kProfile));
    ASSERT_NE(layout.get(), nullptr);
    record.attachProfileAsync(layout.get());
    EXPECT_EQ(record.getImagePaths(),
              (std::vector<std::string>{"image/chara/3/_thum.png", "image/chara/2/_thum.png",
                                        "image/avatar/1/chara_head.png", "image/avatar/1/chara_body.png",
                                        "image/avatar/1/weapon.png"}))
        << "a bare accessory slot has no pictures";
    EXPECT_EQ(text(layout.get(), "Frame.Name.Text"), "") << "filled once the pictures are in";
    ASSERT_TRUE(support::waitForWorkers([&] { return text(layout.get(), "Frame.Name.Text") == "リリア"; }));
    EXPECT_EQ(text(layout.get(), "Frame.Level.Num"), "24");
    EXPECT_EQ(layout->searchChild("Frame.Mon1")->children().size(), 2u);
    EXPECT_FALSE(layout->searchChild("Frame.Mon2.Lv")->isVisible()) << "no third character";
    EXPECT_EQ(layout->searchChild("Frame.Avatar.Stage")->children().size(), 1u);
}

TEST_F(FriendSceneDataTest, ARecordDestroyedWhileItsPicturesLoadFillsNothing) {
    engine::Handle<CSLoaderEx> layout(CSLoaderEx::createNode(kProfile));
    {
        FriendSceneData record;
        ASSERT_TRUE(record.assign(player("2001")));
        record.attachProfileAsync(layout.get());
        EXPECT_GT(engine::TextureCache::shared().pendingBackgroundLoads(), 0u);
    }
    EXPECT_EQ(engine::TextureCache::shared().pendingBackgroundLoads(), 0u) << "its loads are cancelled";
    frames.step(5);
    EXPECT_EQ(text(layout.get(), "Frame.Name.Text"), "");
}

TEST_F(FriendSceneDataTest, ACopyTakesTheDataButNotTheLoadsOfTheOriginal) {
    engine::Handle<CSLoaderEx> layout(CSLoaderEx::createNode(kProfile));
    FriendSceneData record;
    ASSERT_TRUE(record.assign(player("2001")));
    record.attachProfileAsync(layout.get());
    const size_t pending = engine::TextureCache::shared().pendingBackgroundLoads();
    { FriendSceneData copy = record; EXPECT_EQ(copy.getName(), "リリア"); }
    EXPECT_EQ(engine::TextureCache::shared().pendingBackgroundLoads(), pending) << "the copy cancels nothing";
    ASSERT_TRUE(support::waitForWorkers([&] { return text(layout.get(), "Frame.Name.Text") == "リリア"; }));
}

}  // namespace
