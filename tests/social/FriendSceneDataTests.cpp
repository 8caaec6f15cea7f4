/*
 * Feeds hand-written player JSON to FriendSceneData through assign and checks where it comes out:
 * in the getters, in a profile layout filled once background loads end, and in a list cell filled
 * at once. Pictures are compared by the path of the texture each sprite holds. The avatar paths
 * depend on the master table that the fixture loads before each test, and the count label on the
 * friend and status tables. These tables are process-wide singletons, so each test ends by
 * destroying them; the texture cache, also shared, is read to count the loads still pending.
 */
#include <gtest/gtest.h>

#include <string>

#include <climits>

#include "data/master/AvatarMaster.h"
#include "data/user/UserFriend.h"
#include "data/user/UserStatus.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/BitmapText.h"
#include "engine/TextureCache.h"
#include "engine/ui/Text.h"
#include "lib/JSON.h"
#include "social/FriendSceneData.h"
#include "social/FriendSceneUtils.h"
#include "support/Workers.h"
#include "ui/CSLoaderEx.h"
#include "ui/UiFixture.h"

namespace {

constexpr const char* kProfile = "csb/home/friend/result/FriendResultProfilePopup.csb";

// Both arguments are spliced into the JSON unquoted, so the caller picks the type as well as the
// value: "2001" makes a number, R"("2001")" a string, and "5" for the avatars makes a value that
// is no list. The default list fills the first three avatar slots and leaves the last one bare
// with 0.
engine::Value player(const std::string& ownerIdJson, const std::string& avatars = "[1, 2, 3, 0]") {
    return engine::Value(qfn::JSON::decodeObjectFromString(
        R"({"owner_id": )" + ownerIdJson + R"(, "name": "リリア", "degree": "駆け出し冒険者", "login": "3時間前",
            "friend_lv": 2, "lv": 24, "is_lock": 1, "word": "よろしく",
            "characters": [{"u_id": 501, "character_id": 3, "lv": 30}, {"u_id": 502, "character_id": 2, "lv": 22}],
            "avatars": )" + avatars + "}"));
}

class FriendSceneDataTest : public uitest::UiFixture {
protected:
    // The base fixture goes first and the master is recreated, so no row from an earlier test
    // survives.
    void SetUp() override {
        UiFixture::SetUp();
        AvatarMaster::destroyInstance();
        AvatarMaster::createInstance();
        // Four avatars of one set, one for each kind from 0 to 3. Because all share set 1, the
        // picture paths below contain "avatar/1" whichever avatar id is worn, and "avatar/0" can
        // only come from a slot without an avatar.
        engine::ValueMap table = qfn::JSON::decodeObjectFromString(
            R"({"1": {"avatar_id": 1, "set_id": 1, "kind": 0}, "2": {"avatar_id": 2, "set_id": 1, "kind": 1},
                "3": {"avatar_id": 3, "set_id": 1, "kind": 2}, "4": {"avatar_id": 4, "set_id": 1, "kind": 3}})");
        AvatarMaster::_instance->initResponse(table);
    }
    // Runs after every test, including those that never loaded the friend or status table. The
    // singletons go before the base fixture is torn down, the reverse of the setup order.
    void TearDown() override {
        AvatarMaster::destroyInstance();
        UserFriend::destroyInstance();
        UserStatus::destroyInstance();
        UiFixture::TearDown();
    }
    static std::string text(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
    static std::string number(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout->searchChild<engine::ui::BitmapText>(path);
        return label ? label->string() : "<none>";
    }
    // Gives "" for a null node, a node that is no sprite and a sprite without a texture, so an
    // empty avatar layer can be compared like any other. Otherwise the path is cut after the last
    // "assets/", seven characters long: "x/assets/image/icon/frame.png" becomes
    // "image/icon/frame.png".
    static std::string texture(const engine::Node* node) {
        // The image as the code names it, under the assets folder the cache resolved it in.
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (!sprite || !sprite->texture()) return "";
        const std::string& path = sprite->texture()->path();
        const size_t assets = path.rfind("assets/");
        return assets == std::string::npos ? path : path.substr(assets + 7);
    }
    // Replaces the singleton's whole content: the old instance is destroyed first, so rows of an
    // earlier load cannot mix with the new ones.
    template <class T>
    static void load(const std::string& json) {
        T::destroyInstance();
        T::createInstance();
        engine::ValueMap table = qfn::JSON::decodeObjectFromString(json);
        T::_instance->initResponse(table);
    }
};

TEST_F(FriendSceneDataTest, AssignReadsEveryFieldAndTheOwnerIdAsNumberOrText) {
    FriendSceneData fromText;
    ASSERT_TRUE(fromText.assign(player(R"("2001")")));
    FriendSceneData fromNumber;
    ASSERT_TRUE(fromNumber.assign(player("2001")));
    EXPECT_EQ(fromText.getOwnerId(), 2001u);
    EXPECT_EQ(fromNumber.getOwnerId(), 2001u);
    // The largest 32-bit unsigned value; reading the text through a signed 32-bit integer would
    // not keep it.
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
    // With [1, 2, 3, 0] the weapon is the first entry, the body the third and the other kind the
    // last, so the kind works as the position in the list.
    EXPECT_EQ(fromText.getAvatarId(PHPDefine::kAvatarKindWeapon), 1);
    EXPECT_EQ(fromText.getAvatarId(PHPDefine::kAvatarKindBody), 3);
    EXPECT_EQ(fromText.getAvatarId(PHPDefine::kAvatarKindOther), 0);

    FriendSceneData copy = fromText;
    EXPECT_EQ(copy.getName(), "リリア");
    EXPECT_EQ(copy.getCharacters().size(), 2u);
}

// The record first holds player 7 and every refused map is built for another id, so a partial
// write before the refusal would show in the owner id at the end.
TEST_F(FriendSceneDataTest, AMalformedPlayerMapIsRefusedAndChangesNothing) {
    FriendSceneData record;
    ASSERT_TRUE(record.assign(player("7")));
    for (const char* key : {"owner_id", "name", "degree", "login", "friend_lv", "lv", "is_lock", "word", "characters",
                            "avatars"}) {
        // Starts from a complete map each time and drops a single key, so the refusal can only be
        // due to that key.
        engine::ValueMap map = player("9").asValueMap();
        map.erase(key);
        EXPECT_FALSE(record.assign(engine::Value(map))) << key;
    }
    // Covers trailing letters, empty text, negatives as text and as number, a fraction, and
    // 4294967296, one more than a 32-bit unsigned id can hold.
    for (const char* id : {R"("20x1")", R"("")", R"("-3")", "-3", R"("4294967296")", R"("1.5")"}) {
        EXPECT_FALSE(record.assign(player(id))) << id;
    }
    EXPECT_FALSE(record.assign(player("9", "[1, 2, 3]"))) << "an avatar list shorter than four";
    EXPECT_FALSE(record.assign(player("9", "5"))) << "avatars that are no list";
    engine::ValueMap badCharacters = player("9").asValueMap();
    // The outer type is right, a list, but its element is a number where a character map belongs,
    // so the check has to reach into the elements.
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
    // Character icons come first in list order, then the avatar pictures as head, body, weapon,
    // which is not the order of the slots. Avatar 2 gives the head picture, 3 the body and 1 the
    // weapon, all from set 1.
    EXPECT_EQ(record.getImagePaths(),
              (std::vector<std::string>{"image/chara/3/_thum.png", "image/chara/2/_thum.png",
                                        "image/avatar/1/chara_head.png", "image/avatar/1/chara_body.png",
                                        "image/avatar/1/weapon.png"}))
        << "a bare accessory slot has no pictures";
    EXPECT_EQ(text(layout.get(), "Frame.Name.Text"), "") << "filled once the pictures are in";
    // The name serves as the signal that the fill has run; the checks after it rely on the rest of
    // the layout having been filled by then.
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
        // Without this check the zero after the block would prove nothing, since there might have
        // been no load to cancel.
        EXPECT_GT(engine::TextureCache::shared().pendingBackgroundLoads(), 0u);
    }
    EXPECT_EQ(engine::TextureCache::shared().pendingBackgroundLoads(), 0u) << "its loads are cancelled";
    // Gives a late completion the frames it would need to reach the layout, which outlives the
    // record through its handle.
    frames.step(5);
    EXPECT_EQ(text(layout.get(), "Frame.Name.Text"), "");
}

TEST_F(FriendSceneDataTest, ACopyTakesTheDataButNotTheLoadsOfTheOriginal) {
    engine::Handle<CSLoaderEx> layout(CSLoaderEx::createNode(kProfile));
    FriendSceneData record;
    ASSERT_TRUE(record.assign(player("2001")));
    record.attachProfileAsync(layout.get());
    // Counted before the copy is made and destroyed on the next line, so a copy that shared the
    // loads and cancelled them in its destructor would lower the number.
    const size_t pending = engine::TextureCache::shared().pendingBackgroundLoads();
    { FriendSceneData copy = record; EXPECT_EQ(copy.getName(), "リリア"); }
    EXPECT_EQ(engine::TextureCache::shared().pendingBackgroundLoads(), pending) << "the copy cancels nothing";
    ASSERT_TRUE(support::waitForWorkers([&] { return text(layout.get(), "Frame.Name.Text") == "リリア"; }));
}

TEST_F(FriendSceneDataTest, TheCellShowsThePlayerAndStacksTheAvatarThumbnailsBackToFront) {
    FriendSceneData record;
    ASSERT_TRUE(record.assign(player("2001", "[1, 2, 3, 4]")));
    engine::Handle<CSLoaderEx> cell(CSLoaderEx::createNode(FriendSceneUtils::kCellFile));
    ASSERT_NE(cell.get(), nullptr);
    record.attachCell(cell.get());
    EXPECT_EQ(text(cell.get(), "Frame.Name.Text"), "リリア");
    EXPECT_EQ(text(cell.get(), "Frame.Degree.Text"), "駆け出し冒険者");
    EXPECT_EQ(text(cell.get(), "Frame.Login.Text"), "3時間前");
    EXPECT_EQ(text(cell.get(), "Frame.FriendLv.Text"), "絆Lv2");
    EXPECT_EQ(number(cell.get(), "Frame.Lv.Num"), "24");
    EXPECT_TRUE(cell->searchChild("Frame.Lock")->isVisible()) << "a favourite";
    EXPECT_EQ(texture(cell->searchChild("Frame.Mon0")), "image/chara/3/_thum.png");
    EXPECT_EQ(texture(cell->searchChild("Frame.Mon1")), "image/chara/2/_thum.png");
    EXPECT_TRUE(cell->searchChild("Frame.Mon1.Lv")->isVisible());
    EXPECT_EQ(number(cell.get(), "Frame.Mon1.Lv.Num"), "22");
    EXPECT_FALSE(cell->searchChild("Frame.Mon2")->isVisible()) << "no third character";

    // Children are listed back to front. The accessory gives three layers, the head avatar gives
    // hair and head with the body between them, the weapon gives none, and the frame closes the
    // stack: seven in all.
    std::vector<std::string> stack;
    for (engine::Node* child : cell->searchChild("Frame.Icon")->children()) {
        stack.push_back(texture(child));
        EXPECT_EQ(child->normalizedPosition(), engine::Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(stack, (std::vector<std::string>{
                         "image/avatar/1/_parts_thum_acc_d.png", "image/avatar/1/_parts_thum_acc_u.png",
                         "image/avatar/1/_parts_thum_acc.png", "image/avatar/1/_parts_thum_hair.png",
                         "image/avatar/1/_parts_thum_body.png", "image/avatar/1/_parts_thum_head.png",
                         "image/icon/frame.png"}));

    // The same cell for a player with one character, no favourite mark and a bare accessory slot.
    engine::ValueMap other = player("2002", "[0, 2, 3, 0]").asValueMap();
    other["is_lock"] = engine::Value(0);
    // Keeps only the second character, which must now move to the first slot while the slot it
    // filled before is hidden.
    other["characters"] = engine::Value(engine::ValueVector{other["characters"].asValueVector()[1]});
    FriendSceneData second;
    ASSERT_TRUE(second.assign(engine::Value(other)));
    second.attachCell(cell.get());
    EXPECT_FALSE(cell->searchChild("Frame.Lock")->isVisible());
    EXPECT_TRUE(cell->searchChild("Frame.Mon0")->isVisible());
    EXPECT_FALSE(cell->searchChild("Frame.Mon1")->isVisible()) << "nothing left of the last player";
    EXPECT_FALSE(cell->searchChild("Frame.Mon1.Lv")->isVisible());
    ASSERT_EQ(cell->searchChild("Frame.Icon")->children().size(), 7u) << "a bare slot keeps its place";
    EXPECT_EQ(texture(cell->searchChild("Frame.Icon")->children()[0]), "");
    EXPECT_EQ(texture(cell->searchChild("Frame.Icon")->children()[3]), "image/avatar/1/_parts_thum_hair.png");

    // A player wearing no head avatar keeps a face: the figure's own hair and head (set 0).
    FriendSceneData bareHead;
    ASSERT_TRUE(bareHead.assign(player("2003", "[1, 0, 3, 4]")));
    bareHead.attachCell(cell.get());
    // Read only after attachCell has rebuilt the stack for this player. Indices 3 to 5 are hair,
    // body and head; only the body comes from a worn avatar.
    const std::vector<engine::Node*>& layers = cell->searchChild("Frame.Icon")->children();
    ASSERT_EQ(layers.size(), 7u);
    EXPECT_EQ(texture(layers[3]), "image/avatar/0/_parts_thum_hair.png");
    EXPECT_EQ(texture(layers[4]), "image/avatar/1/_parts_thum_body.png");
    EXPECT_EQ(texture(layers[5]), "image/avatar/0/_parts_thum_head.png");
}

TEST_F(FriendSceneDataTest, ACellWithFewerSlotsThanCharactersShowsTheFirstOnes) {
    engine::ValueMap many = player("2001").asValueMap();
    engine::ValueVector characters;
    // Levels run from 10 to 14 for five characters, so the third slot, Mon2, must show 12. The ids
    // cycle through 1, 2, 3, 1, 2.
    for (int i = 0; i < 5; ++i) {
        characters.push_back(engine::Value(engine::ValueMap{{"u_id", engine::Value(600 + i)},
                                                            {"character_id", engine::Value(1 + i % 3)},
                                                            {"lv", engine::Value(10 + i)}}));
    }
    many["characters"] = engine::Value(characters);
    FriendSceneData record;
    ASSERT_TRUE(record.assign(engine::Value(many)));
    engine::Handle<CSLoaderEx> cell(CSLoaderEx::createNode(FriendSceneUtils::kCellFile));
    record.attachCell(cell.get());
    EXPECT_EQ(number(cell.get(), "Frame.Mon2.Lv.Num"), "12");
    EXPECT_EQ(cell->optionalChild("Frame.Mon3"), nullptr);
}

TEST_F(FriendSceneDataTest, TheCountLabelKeepsEveryDigitOfAnyCountAndMaximum) {
    // Both numbers are padded to three places but never cut, hence "  5/ 30" next to "12345/...".
    // The last case is the longest: 20 characters, the slash and 11 more make 32. The LONG_MAX and
    // LONG_MIN texts assume a 64-bit long.
    const struct {
        long count;
        int maximum;
        const char* text;
    } cases[] = {{5, 30, "  5/ 30"},
                 {0, 30, "  0/ 30"},
                 {12345, INT_MIN, "12345/-2147483648"},
                 {LONG_MAX, INT_MAX, "9223372036854775807/2147483647"},
                 {LONG_MIN, INT_MIN, "-9223372036854775808/-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(FriendSceneUtils::countText(c.count, c.maximum), c.text);

    // Friends are the rows of accept flag 1 or 3; the maximum is the player's status.
    load<UserFriend>(R"({"1": {"friend_own_id": 1, "accept_flg": 1}, "2": {"friend_own_id": 2, "accept_flg": 3},
        "3": {"friend_own_id": 3, "accept_flg": 1}, "4": {"friend_own_id": 4, "accept_flg": 1},
        "5": {"friend_own_id": 5, "accept_flg": 3}, "6": {"friend_own_id": 6, "accept_flg": 0, "apply_kind": 1},
        "7": {"friend_own_id": 7, "accept_flg": 2}})");
    load<UserStatus>(R"({"1": {"own_id": 1000, "friend_max": 30}})");
    engine::Handle<CSLoaderEx> layout(CSLoaderEx::createNode("csb/home/friend/list/FriendListScene.csb"));
    ASSERT_NE(layout.get(), nullptr);
    // Only the layout and the label's path are passed, so both tables must be loaded by now. Rows
    // 1 to 5 count as friends, rows 6 and 7 do not: 5 of 30, which also leaves the list short of
    // full.
    FriendSceneUtils::updateInfo(layout.get(), "BG.Info.Num");
    EXPECT_EQ(text(layout.get(), "BG.Info.Num"), "  5/ 30");
    EXPECT_FALSE(FriendSceneUtils::isFriendListFull());
}

}  // namespace
