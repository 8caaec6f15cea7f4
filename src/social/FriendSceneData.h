#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "data/user/UserCharacterValueEx.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "popup/FriendProfile.h"

class CSLoaderEx;

// Another player as the friend screens show them: a list cell, a full profile or a popup
// profile, all filled from one record built from a player map of the friend endpoints.
// Copies take the data; the background image loads stay with the record that asked for them,
// and destroying it cancels those still pending, so that no load fills a layout that is gone.
class FriendSceneData : public FriendProfile {
public:
    // The keys every player map must carry.
    static const std::vector<const char*>& requiredKeys();
    // SceneFactory name of the character detail screen, arguments "character" (the user-character
    // row map) and "other" (true: another player's character).
    static constexpr const char* kCharacterDetailScreen = "chara-detail";

    FriendSceneData() = default;
    FriendSceneData(const FriendSceneData&) = default;
    FriendSceneData& operator=(const FriendSceneData&) = default;
    ~FriendSceneData() override;

    // False, changing nothing, when a required key is missing, the owner id is not an unsigned
    // decimal, "characters" is not a list of row maps or "avatars" not a list of four.
    bool assign(const engine::Value& player) override;
    // Fills a cell of "csb/home/friend/list/FriendListTableCell.csb"; slots beyond the
    // characters are hidden, so that a reused cell shows nothing of its last player.
    void attachCell(CSLoaderEx* cell) const;
    void attachProfile(CSLoaderEx* layout) const;
    void attachProfileAsync(CSLoaderEx* layout) override;

    // The avatar pictures of a worn avatar id: "image/avatar/" + set id + file; "" for none.
    static std::string avatarImagePath(int avatarId, const std::string& file);
    static constexpr const char* kIconFrameImage = "image/icon/frame.png";

    // state
    uint32_t getOwnerId() const { return ownerId_; }
    const std::string& getName() const { return name_; }
    const std::string& getDegree() const { return degree_; }
    const std::string& getLogin() const { return login_; }
    int getFriendLv() const { return friendLv_; }
    int getLv() const { return lv_; }
    bool isLock() const { return lock_; }
    // The favourite mark as the player just changed it.
    void setLock(bool lock) { lock_ = lock; }
    const std::string& getWord() const { return word_; }
    const std::vector<UserCharacterValueEx>& getCharacters() const { return characters_; }
    // The avatar id worn in a slot (PHPDefine::AvatarKind); 0 for a bare slot.
    int getAvatarId(PHPDefine::AvatarKind kind) const;
    const std::vector<std::string>& getImagePaths() const { return imagePaths_; }

private:
    // The background loads a record asked for; a copy of the record starts with none.
    struct OwnLoads {
        OwnLoads() = default;
        OwnLoads(const OwnLoads&) {}
        OwnLoads& operator=(const OwnLoads&) { return *this; }
        std::vector<engine::TextureCache::RequestId> ids;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    };
    void cancelLoads();

    uint32_t ownerId_ = 0;
    std::string name_;
    std::string degree_;
    std::string login_;
    int friendLv_ = 0;
    int lv_ = 0;
    bool lock_ = false;
    std::string word_;
    std::vector<UserCharacterValueEx> characters_;
    // The rows the characters were built from, for the detail screen's copy.
    std::vector<engine::ValueMap> characterRows_;
    std::map<PHPDefine::AvatarKind, int> avatars_;
    std::vector<std::string> imagePaths_;
    OwnLoads loads_;
};
