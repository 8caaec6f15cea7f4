#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The offer to shorten the craft in progress: the time left, how many tickets (or, without any,
// stones) would finish it and how many the player holds; one at a time, all at once, or, with
// neither, the way to the shop. A shortening that leaves time plays the skip animation first.
class MakeShortenCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipMakeShortenCheckPopupLayer.csb";
    static constexpr float kShortenTime = 3600.0f;

    static MakeShortenCheckPopup* create(std::function<void()> shortened);
    bool init(std::function<void()> shortened);
    using CSPopup::init;
    MakeShortenCheckPopup() = default;

    void open() override;
    void callbackButtonShorten();
    void callbackButtonCollectivelyButton();
    // Where the shop button leads is not decided: it does nothing.
    void callbackButtonShopButton() {}
    void callbackButtonClose();
    void callbackWait();
    void callbackAnimation();

    // The tickets or stones that finish `seconds` left: one an hour, a started hour counting whole.
    static int needFor(float seconds);

    // state, as the last open drew it
    int getNeed() const { return need_; }
    int getOwned() const { return owned_; }
    bool paysWithTickets() const { return tickets_; }

private:
    void send(bool all);

    std::function<void()> shortened_;
    int need_ = 0;
    int owned_ = 0;
    bool tickets_ = false;
};
