#pragma once

#include <memory>
#include <vector>

#include "shop/GachaTenRenSceneBase.h"
#include "shop/ShopScreenNames.h"

class CSLoaderEx;
class CharaIconSprite;
class HeaderEx;
class TouchUtils;

// The characters of a summon's last multi-draw as icons, each opening its full result, with the
// multi-draw's end buttons; the home of an undecided retry draw.
class GachaTenRenResultScene : public GachaTenRenSceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kGachaTenRenResult;
    static constexpr const char* kFile = "csb/gacha/GachaTenRenResultSceneLayer.csb";
    static constexpr int kIconMax = 10;

    static engine::Scene* createScene(int gachaId) { return inPlainScene(create(gachaId)); }
    static GachaTenRenResultScene* create(int gachaId) { return engine::createObject<GachaTenRenResultScene>(gachaId); }
    bool init(int gachaId);
    using GachaTenRenSceneBase::init;

    bool sceneLoadStateLayerLoad();
    // An icon's tap: that character's full result, marked as from a multi-draw.
    void callbackDetail(engine::Node* sender, int index);
    void onEnterTransitionDidFinish() override;

    CSLoaderEx* getLayout() const { return layout_; }
    HeaderEx* header() const { return header_; }
    const std::vector<CharaIconSprite*>& icons() const { return icons_; }

private:
    CSLoaderEx* layout_ = nullptr;  // children
    HeaderEx* header_ = nullptr;
    std::vector<CharaIconSprite*> icons_;  // children of the layout
    std::vector<std::shared_ptr<TouchUtils>> iconTouches_;
    bool unreadable_ = false;
};
