#pragma once

#include "land/LandSceneBase.h"
#include "land/LandScreenNames.h"

class CSLoaderEx;

// The information building of the land map: the menu of the day's character ranking, arena
// character ranking and recommended parties, which the server computes once a game day. A list
// that is empty leaves its button off. Its return button goes back to the map.
class InformationScene : public LandSceneBase {
public:
    static constexpr const char* kScreenName = LandScreenNames::kInformation;
    static constexpr const char* kLayoutFile = "csb/land/LandInformationSceneLayer.csb";
    static constexpr const char* kNpcImage = "image/chara/500004/_detail.png";
    static constexpr float kNpcScale = 0.5f;

    static InformationScene* create() { return engine::createObject<InformationScene>(); }
    bool init() override;
    InformationScene() = default;

    bool sceneLoadStateWait();
    bool sceneLoadStateLayout();
    void callbackCharaRanking(engine::Node* sender, int rankingType);
    void callbackParty(engine::Node* sender);
    void callbackReturn(engine::Node* sender) override;

    CSLoaderEx* getLayout() const { return layout_; }

private:
    CSLoaderEx* layout_ = nullptr;  // child
};
