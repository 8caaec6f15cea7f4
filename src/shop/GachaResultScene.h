#pragma once

#include <memory>

#include "data/master/CharacterMasterValueEx.h"
#include "data/master/GachaMasterValueEx.h"
#include "engine/Value.h"
#include "shop/GachaUtilsScene.h"

class CSLoaderEx;
class MaskSprite;
class ModalLayer;
class SnsPostingPopup;
class TouchUtils;
namespace engine {
class Sprite;
}

// One drawn character in full: its picture or illustration, name, rarity, themes, status,
// limit breaks and skill, with the buttons to draw again, to switch the picture and to go back.
// It follows the single draw and opens for any one character of a ten-draw's list.
class GachaResultScene : public GachaUtilsScene {
public:
    static constexpr const char* kScreenName = "gacha-result";
    static constexpr const char* kFile = "csb/gacha/GachaResultSceneLayer.csb";
    static constexpr const char* kMaskImage = "image/chara/mask_chara_illust.png";
    static constexpr const char* kHomeScreen = "home";
    static constexpr float kPictureScale = 0.6f;
    static constexpr int kThemeMax = 6;
    static constexpr int kLimitIconMax = 4;
    static constexpr int kRarityMax = 5;
    // The tutorial's main steps: up to the first its lesson covers the screen, below the second
    // Back goes home.
    static constexpr int kTutorialStep = 6;
    static constexpr int kTutorialEndStep = 7;

    static engine::Scene* createScene(int gachaId, int index, bool fromTenRen) {
        return inPlainScene(create(gachaId, index, fromTenRen));
    }
    static GachaResultScene* create(int gachaId, int index, bool fromTenRen) {
        return engine::createObject<GachaResultScene>(gachaId, index, fromTenRen);
    }
    bool init(int gachaId, int index, bool fromTenRen);
    using GachaUtilsScene::init;

    // load states
    bool sceneLoadStateCharacterDetailsInit();
    bool sceneLoadStateLayout();

    // buttons and taps
    void callbackPlay(engine::Node* sender);
    void callbackCamera(engine::Node* sender);
    void callbackBack(engine::Node* sender);
    void callbackChangeImage(engine::Node* sender);
    void callbackChangeFullImage(engine::Node* sender);
    void charaImageShow();
    void onEnterTransitionDidFinish() override;
    // The screenshot's end: a path opens the sharing popup; "" (a failed capture) opens nothing.
    void calbackSaveFile(const std::string& path);

    // state
    int gachaId() const { return gachaId_; }
    int resultIndex() const { return index_; }
    bool isFromTenRen() const { return fromTenRen_; }
    const GachaMasterValueEx& entry() const { return entry_; }
    const engine::ValueMap& result() const { return result_; }
    const CharacterMasterValueEx& character() const { return character_; }
    bool hasIllust() const { return character_.illust_flag() != 0; }
    bool isIllustShown() const { return illustShown_; }
    bool isFullShown() const { return fullShown_; }
    CSLoaderEx* getLayout() const { return layout_; }
    engine::Sprite* detailPicture() const { return detail_; }
    MaskSprite* maskedIllust() const { return illust_; }
    SnsPostingPopup* snsPopup() const { return snsPopup_; }
    ModalLayer* modalLayer() const { return modal_; }

private:
    static int mainStep();
    void fillTexts();
    void fillIllust();

    int gachaId_ = 0;
    int index_ = 0;
    bool fromTenRen_ = false;
    GachaMasterValueEx entry_;
    engine::ValueMap result_;
    CharacterMasterValueEx character_;
    bool illustShown_ = false;
    bool fullShown_ = false;
    bool unreadable_ = false;
    CSLoaderEx* layout_ = nullptr;  // children
    engine::Sprite* detail_ = nullptr;
    MaskSprite* illust_ = nullptr;
    SnsPostingPopup* snsPopup_ = nullptr;
    ModalLayer* modal_ = nullptr;
    std::shared_ptr<TouchUtils> illustTouch_;
    std::shared_ptr<TouchUtils> fullTouch_;
};
