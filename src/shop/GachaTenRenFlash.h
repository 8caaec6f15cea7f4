#pragma once

#include <functional>
#include <vector>

#include "ui/LWFNodeEx.h"

// The multi-draw's animation: after the rope, each drawn character is revealed by rarity with
// its "new" mark, then all of them stand together as thumbnails; the end callback shows the
// screen's buttons.
class GachaTenRenFlash : public LWFNodeEx {
public:
    static constexpr const char* kMovie = "flash/lwf/gacha_ten_ren/gacha_ten_ren.lwf";
    static constexpr const char* kMain = "_root.main";
    static constexpr const char* kCharaNew = "_root.main.chara_new";
    static constexpr const char* kSkipLabel = "start2";
    static constexpr int kThumbnailMax = 10;
    static constexpr int kStoneMax = 11;
    enum State { kStateWait = 0, kStateReveal = 1, kStateAllShown = 2, kStateEnded = 3, kStateHandedOver = 4 };
    struct Reveal {
        const char* label;
        int skipFlag;
        int skipFrame;
    };

    static GachaTenRenFlash* create(int gachaId, std::function<void()> endCallback) {
        return engine::createObject<GachaTenRenFlash>(gachaId, std::move(endCallback));
    }
    bool init(int gachaId, std::function<void()> endCallback);
    using LWFNodeEx::init;

    void callbackBranch(lwf::Movie* movie, lwf::Button* button);
    void callbackNewLetter(lwf::Movie* movie, lwf::Button* button);
    void callbackEnd(lwf::Movie* movie, lwf::Button* button);
    void callbackTouch();

    // The reveal of a rarity: 1 to 4 as the table has them; any other has none (a null label and
    // no skip), and the branch goes on to the next character.
    static Reveal revealOf(int rarity);

    // state
    int getState() const { return state_; }
    int gachaId() const { return gachaId_; }
    const std::vector<int>& characterIds() const { return characterIds_; }
    const std::vector<int>& newFlags() const { return newFlags_; }
    int revealedCount() const { return revealed_; }
    int skipFlag() const { return skipFlag_; }
    int skipFrame() const { return skipFrame_; }

private:
    bool lastRevealedIsNew() const;

    int state_ = kStateWait;
    int gachaId_ = 0;
    std::vector<int> characterIds_;
    std::vector<int> newFlags_;
    int revealed_ = 0;
    int skipFlag_ = 0;
    int skipFrame_ = 0;
    std::function<void()> endCallback_;
};
