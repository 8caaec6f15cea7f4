#pragma once

#include <functional>
#include <string>

#include "land/LandLvupCheckPopup.h"
#include "land/LandSceneBase.h"
#include "land/LandScreenNames.h"

class CSLoaderEx;
class LandLvupPopup;
class LandOpenPopup;

// The castle: game money raises the castle (1), the refining workshop (8) and the shortening
// workshop (9) a level at a time, from 1 to 10. After an investment a new look is built on the
// land map pushed over the castle, the level-up popup follows, and a castle level that opens a
// facility plays that facility's opening on the map and ends with the "opened" popup. Its
// follow-ups run when the map pops back, on the castle's next entering.
class LandCastleScene : public LandSceneBase {
public:
    static constexpr const char* kScreenName = LandScreenNames::kCastle;
    static constexpr const char* kLayoutFile = "csb/land/LandCastleSceneLayer.csb";
    static constexpr const char* kNpcImage = "image/chara/500002/_detail.png";
    static constexpr float kNpcScale = 0.5f;
    static constexpr int kLevelMax = LandLvupCheckPopup::kLevelMax;
    // The castle's own facility id (BuildMaster "build_id"), whose levels open the others.
    static constexpr int kCastle = 1;
    // (button, facility) of the three facilities with levels.
    struct Button {
        const char* path;
        int facility;
    };
    static constexpr Button kButtons[] = {
        {"frame.castle_button", kCastle}, {"frame.refining_button", 8}, {"frame.shortening_button", 9}};

    static LandCastleScene* create() { return engine::createObject<LandCastleScene>(); }
    bool init() override;
    LandCastleScene() = default;
    void onEnter() override;

    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender) override;
    void callbackLevel(engine::Node* sender, int facility);
    void setButtonEnabled(bool enabled);
    void showLevel();
    // After a successful investment in the facility.
    void callbackCheckPopup(int facility);
    // After the level-up popup of the facility closed.
    void callbackLevelPopup(int facility);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    LandLvupCheckPopup* getCheckPopup() const { return checkPopup_; }
    LandLvupPopup* getLvupPopup() const { return lvupPopup_; }
    LandOpenPopup* getOpenPopup() const { return openPopup_; }
    bool hasFollowUps() const { return static_cast<bool>(levelUpFollowUp_) || static_cast<bool>(openingFollowUp_); }

private:
    static int levelOf(int facility);
    // Pushes the land map focused on the facility; false when it could not be pushed.
    bool playOnMap(int facility);

    CSLoaderEx* layout_ = nullptr;             // child
    LandLvupCheckPopup* checkPopup_ = nullptr;  // child
    LandLvupPopup* lvupPopup_ = nullptr;        // child
    LandOpenPopup* openPopup_ = nullptr;        // child
    std::function<void()> levelUpFollowUp_;
    std::function<void()> openingFollowUp_;
};
