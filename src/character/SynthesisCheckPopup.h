#pragma once

#include <functional>
#include <vector>

#include "data/user/UserCharacterValueEx.h"
#include "ui/CSPopup.h"

// The question before a synthesis: the materials, the rings they pay out and a notice when one
// of them is rare. The request goes out from here; its answer opens the result screen.
class SynthesisCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaSynthesisCheckPopupLayer.csb";
    static constexpr int kIconMax = 8;
    // A material above this rarity shows the notice.
    static constexpr int kNoticeRarity = 2;

    static SynthesisCheckPopup* create(std::function<void()> closeCallback) {
        return engine::createObject<SynthesisCheckPopup>(std::move(closeCallback));
    }
    bool init(std::function<void()> closeCallback);
    using CSPopup::init;

    void open(int baseUId, const std::vector<int>& materialUIds);
    using CSPopup::open;
    void callbackSynthesis(engine::Node* sender);
    void callbackClose(engine::Node* sender);
    // After the cover: the result screen on success; a synthesis given up only closes the popup
    // (the materials are back in the box by then) and tells the screen.
    void callbackWait(bool done);
    std::function<void()> _givenUpCallback;

    // The rings a material of the rarity pays out (a character of kind 5 pays none).
    static int ringsOf(int rarity, int kind);

    int getRings() const { return rings_; }
    const std::vector<int>& getMaterialCharacterIds() const { return materialCharacterIds_; }
    const UserCharacterValueEx& getBefore() const { return before_; }

private:
    std::function<void()> closeCallback_;
    int baseUId_ = 0;
    std::vector<int> materialUIds_;
    UserCharacterValueEx before_;
    std::vector<int> materialCharacterIds_;
    int rings_ = 0;
};
