#pragma once

#include <vector>

#include "core/SceneBase.h"

class CSLoaderEx;

// The three support characters other players may take along: each slot shows its character
// with its main values and opens the character picker; a choice is saved at once with one
// request, and the slot is drawn again from the player's status as the reply left it.
class GuestSettingScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/chara/CharaGuestSettingSceneLayer.csb";
    static constexpr int kSlots = 3;
    static constexpr float kIconScale = 0.8f;
    static constexpr float kKeepTouchSeconds = 1.0f;
    static constexpr int kIconTag = 1;
    // The screen it returns to, by name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewCharacter = 1;

    static GuestSettingScene* create();
    bool init() override;
    GuestSettingScene() = default;

    bool sceneLoadStateLayout();
    bool sceneLoadStateCharaSelect();
    bool sceneLoadStateWait();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callBackReturn();
    void callBackSelect(int slot);
    void callbackSelectChara(const std::vector<int>& uIds);
    void callbackIconTouchLong(int slot);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    const std::vector<int>& getGuests() const { return guests_; }
    int getIndex() const { return index_; }

private:
    // Draws the slot of the current index from the u_id in the copy.
    void drawSlot();
    void copyGuests();

    CSLoaderEx* layout_ = nullptr;  // child
    std::vector<int> guests_;
    int index_ = 0;
};
