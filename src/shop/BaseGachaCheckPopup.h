#pragma once

#include <string>
#include <vector>

#include "core/HttpRequestCover.h"
#include "data/master/GachaMasterValueEx.h"
#include "ui/CSPopup.h"

// The draw confirmation: the summon's cost, what the player holds and how often that pays for
// it, and the play button that sends the draw. The three popups differ in their layout and
// buttons; this base fills the message and sends.
class BaseGachaCheckPopup : public CSPopup {
public:
    static constexpr const char* kFrame = "PopupFrame";
    static constexpr const char* kTitlePath = "PopupFrame.TitleText";
    static constexpr const char* kMessagePath = "PopupFrame.MessageNode";
    static constexpr const char* kTicketMessageFile = "csb/gacha/GachaCheckPopupMessageLayer02.csb";
    // The highest "CountText" shows.
    static constexpr int kCountMax = 999;
    // The screens' next screens, by their screen names: the rope of one draw and the animation
    // of a multi-draw, each with the summon's "id".
    static constexpr const char* kFlashScreen = "gacha-flash";
    static constexpr const char* kTenRenFlashScreen = "gacha-ten-flash";

    // creation
    bool init(const std::string& file, const std::vector<std::string>& buttons);
    using CSPopup::init;

    // Fills the message for the summon and opens; `ticketMode` counts gacha-stone tickets.
    void open(const GachaMasterValueEx& entry, bool multi, bool ticketMode);
    using CSPopup::open;

    // Sends the draw when the cost is covered, under a cover whose end leads on.
    void callbackPlayButton(engine::Node* sender, int ticketItemId);
    // The draw was granted: on to its animation; given up: the popup closes.
    void callbackWaitEnd(HttpRequestCover::Outcome outcome);
    void callbackCloseButton(engine::Node* sender);

    // The draws a request asks for: one, or for a multi-draw the summon's largest count; a
    // friend-point summon's multi-draw as many as `held` pays for when that is an offered count.
    static int drawCount(const GachaMasterValueEx& entry, bool multi, int held);
    // How often `held` pays for `total`; a total of 0 is paid for without end while anything is
    // held.
    static int coverCount(long long held, long long total);

    // state of the last open
    const GachaMasterValueEx& entry() const { return entry_; }
    bool isMulti() const { return multi_; }
    int count() const { return count_; }
    bool isEnough() const { return enough_; }
    long long held() const { return held_; }
    long long total() const { return total_; }
    CSLoaderEx* message() const { return message_; }

protected:
    // Binds "ButtonPlay" to the draw in the summon's own currency.
    void bindPlayButton();

private:
    long long heldFor(int category, bool ticketMode) const;

    GachaMasterValueEx entry_;
    bool multi_ = false;
    int count_ = 1;
    bool enough_ = false;
    long long held_ = 0;
    long long total_ = 0;
    CSLoaderEx* message_ = nullptr;  // a child of the message node
};
