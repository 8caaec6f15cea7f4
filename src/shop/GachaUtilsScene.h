#pragma once

#include "core/SceneBase.h"
#include "data/master/GachaMasterValueEx.h"

class CharaOverPopup;
class GachaCheckPopup;
class GachaCheckRealPopup;

// The base of the gacha screens: it owns the draw confirmations and the box-full popup that
// every draw button opens, and takes no touches of its own.
class GachaUtilsScene : public SceneBase {
public:
    static constexpr int kPopupZ = 1;

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // A draw button: the box-full popup when the box is full, else the confirmation (a single
    // stone draw may be paid with tickets).
    void playGacha(const GachaMasterValueEx& entry, bool multi);
    // A play-again button: the draw while the summon is open, else the closed-draw popup.
    void playGachaAgain(const GachaMasterValueEx& entry, bool multi);

    GachaCheckPopup* checkPopup() const { return checkPopup_; }
    GachaCheckRealPopup* checkRealPopup() const { return checkRealPopup_; }
    CharaOverPopup* charaOverPopup() const { return charaOverPopup_; }

private:
    GachaCheckPopup* checkPopup_ = nullptr;  // children
    GachaCheckRealPopup* checkRealPopup_ = nullptr;
    CharaOverPopup* charaOverPopup_ = nullptr;
};
