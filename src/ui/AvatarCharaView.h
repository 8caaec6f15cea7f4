#pragma once

#include "ui/CharaViewBase.h"
#include "ui/UiDataProvider.h"

// The main character dressed in avatar parts (the movie's own pictures for a part left out).
class AvatarCharaView : public CharaViewBase {
public:
    static constexpr const char* kMoviePath = "flash/lwf/chara_hime/chara_hime.lwf";
    static constexpr float kMovieScale = 0.22f;

    // creation: null when the movie cannot be loaded
    // The parts worn in an equipment record, each resolved in the player's avatars.
    static AvatarCharaView* create(const UiDataProvider::WornAvatars& worn);
    // The same without the hand-held item.
    static AvatarCharaView* createNoItem(const UiDataProvider::WornAvatars& worn);
    // Avatar master ids; 0 keeps that part of the default picture.
    static AvatarCharaView* create(int magicItemId, int headId, int bodyId, int accessoryId);
    // What the player wears now.
    static AvatarCharaView* createOwn();
    bool init() override;
    AvatarCharaView() = default;

    // dressing
    void attachAvater(const UiDataProvider::WornAvatars& worn);
    void attachAvaterNoItem(const UiDataProvider::WornAvatars& worn);
    // One avatar id for all four parts.
    void attachAvater(int avatarId);
    void attachMagicItem(int avatarId);
    void attachHead(int avatarId);
    void attachBody(int avatarId);
    void attachAccessory(int avatarId);

private:
    static AvatarCharaView* createBare();
    // The body, head and accessory of an equipment record.
    void attachWornClothes(const UiDataProvider::WornAvatars& worn);
};
