#pragma once

#include "data/master/GachaMasterValueEx.h"
#include "data/user/UserGachaValueEx.h"
#include "shop/GachaUtilsScene.h"

class CSLoaderEx;
class GachaNotRetryPopup;
class GachaRetryPopup;

// What the multi-draw's animation and its list share: the summon as it runs now, the player's
// row of it as loaded, the retry and decision popups and the end buttons' actions.
class GachaTenRenSceneBase : public GachaUtilsScene {
public:
    // Play: the redraw of an undecided retry, else the draw again (or the closed-draw popup).
    void callbackPlay(engine::Node* sender);
    // Confirm, Back and the back key: the decision of an undecided retry, else the summoning
    // screen.
    void callbackBack(engine::Node* sender);

    int gachaId() const { return gachaId_; }
    const GachaMasterValueEx& entry() const { return entry_; }
    const UserGachaValueEx& gachaRow() const { return row_; }
    bool isRetryPending() const { return row_.retry_flg(); }
    GachaRetryPopup* retryPopup() const { return retryPopup_; }
    GachaNotRetryPopup* notRetryPopup() const { return notRetryPopup_; }

protected:
    // Reads the summon and the row, and adds the two popups.
    void loadDraw();
    // Binds "PlayButton", "ConfirmButton", "BackButton" of the layout and the back key.
    void bindEndButtons(CSLoaderEx* layout);

    int gachaId_ = 0;

private:
    GachaMasterValueEx entry_;
    UserGachaValueEx row_;
    GachaRetryPopup* retryPopup_ = nullptr;  // children
    GachaNotRetryPopup* notRetryPopup_ = nullptr;
};
