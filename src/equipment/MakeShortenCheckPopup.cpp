/*
 * Draws the offer from the craft's end date and the player's holdings, then asks the server to
 * shorten by one unit or by all. Each opening works out need_, owned_ and tickets_ afresh, and
 * both buttons go through send. After a success callbackWait reads the craft again and reaches
 * callbackAnimation, either directly or at the end of the skip animation; there the popup closes
 * and the callback given to init runs. After any other outcome the popup closes and that callback
 * does not run.
 */
#include "equipment/MakeShortenCheckPopup.h"

#include <cmath>

#include "core/HttpRequestCover.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEquipmentCreate.h"
#include "data/user/UserItem.h"
#include "equipment/CreateMiniGame.h"
#include "equipment/MakeShortenAnimePopup.h"

MakeShortenCheckPopup* MakeShortenCheckPopup::create(std::function<void()> shortened) {
    return engine::createObject<MakeShortenCheckPopup>(std::move(shortened));
}

bool MakeShortenCheckPopup::init(std::function<void()> shortened) {
    if (!CSPopup::init(kFile, "PopupFrame", {"ShortenButton", "CollectivelyButton", "ShopButton", "CloseButton"})) return false;
    shortened_ = std::move(shortened);
    setCommonButtonCallbackShortFromNameList({
        {"ShortenButton", [this](engine::Node*) { callbackButtonShorten(); }},
        {"CollectivelyButton", [this](engine::Node*) { callbackButtonCollectivelyButton(); }},
        {"ShopButton", [this](engine::Node*) { callbackButtonShopButton(); }},
        {"CloseButton", [this](engine::Node*) { callbackButtonClose(); }},
    });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

// Rounded up: 3600 seconds need 1, 3601 need 2, and 0 need none.
int MakeShortenCheckPopup::needFor(float seconds) { return static_cast<int>(std::ceil(seconds / kShortenTime)); }

void MakeShortenCheckPopup::open() {
    const UserEquipmentCreateValue* craft = UserEquipmentCreate::getOrCreate()->getValue();
    const float rem = static_cast<float>((craft ? craft->end_date() : 0) - CreateMiniGame::now());
    const int hours = static_cast<int>(rem / 3600);
    setLabelStringFromInt("PopupFrame.HourText", hours);
    // Whole minutes past the hours, leftover seconds dropped: 7325 seconds give 2 hours, then 125
    // seconds left, shown as 2 minutes.
    setLabelStringFromInt("PopupFrame.MinuteText", static_cast<int>(rem - static_cast<float>(hours) * 3600) / 60);
    need_ = needFor(rem);

    const int ticket = TicketItemIdIni::getOrCreate()->getEquipmentCreateShortId();
    owned_ = UserItem::getInstance()->getValueFromPrimaryKey(ticket)->getNum();
    // One ticket is enough to choose tickets, even when they cannot finish the craft. With 5
    // needed, 2 tickets and 10 stones held, the popup offers the 2 tickets with the use-all
    // captions and leaves the stones out.
    tickets_ = owned_ > 0;
    // The buttons and captions of the last opening go back to the layout's.
    setVisibleFromNameList({"ShortenButton", "CollectivelyButton"}, true, true);
    setVisibleFromNameList({"ShopButton"}, false, true);
    const std::vector<std::string> useAll = {"CollectivelyButton.AllUseText", "PopupFrame.AllUseText"};
    const std::vector<std::string> complete = {"CollectivelyButton.CompletionText", "PopupFrame.CompleteText"};
    // Sets both sides of each pair, shown and hidden, because the same popup opens many times and
    // would otherwise keep the last opening's currency or caption beside the new one.
    auto captions = [&](const char* currency, const char* other, bool finishes) {
        setVisibleFromNameList({currency}, true, false);
        setVisibleFromNameList({other}, false, false);
        setVisibleFromNameList(finishes ? complete : useAll, true, false);
        setVisibleFromNameList(finishes ? useAll : complete, false, false);
    };
    if (tickets_) {
        captions("PopupFrame.ItemText", "PopupFrame.CoinText", owned_ >= need_);
    } else {
        const UserDataValueEx* record = UserData::getInstance()->getValue();
        // From here owned_ counts stones instead of tickets, so the label below shows whichever
        // currency was chosen. A missing user record counts as 0 and leads to the shop button.
        owned_ = record ? record->getRealMoneyPoint() : 0;
        // The test for more than 0 matters when nothing is needed: 0 stones against a need of 0
        // would otherwise pick the completion captions.
        captions("PopupFrame.CoinText", "PopupFrame.ItemText", owned_ > 0 && owned_ >= need_);
        if (owned_ <= 0) {
            setVisibleFromNameList({"ShopButton"}, true, true);
            setVisibleFromNameList({"ShortenButton", "CollectivelyButton"}, false, true);
        }
    }
    setLabelStringFromInt("PopupFrame.ConsumeFrame.NumText", need_);
    setLabelStringFromInt("PopupFrame.PossessionFrame.NumText", owned_);
    CSPopup::open();
}

void MakeShortenCheckPopup::send(bool all) {
    HttpRequestCover::run(this, [all] { return UserEquipment::getOrCreate()->createShortConfRequest(all); },
                          [this](HttpRequestCover::Outcome outcome) {
                              if (outcome == HttpRequestCover::Outcome::Success) {
                                  callbackWait();
                              } else {
                                  // Nothing was spent: the craft and the screen stay as they were.
                                  close();
                              }
                          });
}


void MakeShortenCheckPopup::callbackButtonShorten() { send(false); }

void MakeShortenCheckPopup::callbackButtonCollectivelyButton() { send(true); }

void MakeShortenCheckPopup::callbackButtonClose() { close(); }

void MakeShortenCheckPopup::callbackWait() {
    const UserEquipmentCreateValue* craft = UserEquipmentCreate::getOrCreate()->getValue();
    // The craft is looked up after the reply, so this compares the new end date. The test is
    // strict: an end date equal to now counts as finished and skips the animation.
    if (craft && CreateMiniGame::now() < craft->end_date()) {
        // If the animation cannot be created, control falls through to callbackAnimation, so the
        // shortening is still reported. Otherwise this popup stays open beneath the animation,
        // whose end callback closes it.
        if (MakeShortenAnimePopup* skip = MakeShortenAnimePopup::create([this] { callbackAnimation(); }, craft->create_id())) {
            addChild(skip, 1000);
            return;
        }
    }
    callbackAnimation();
}

void MakeShortenCheckPopup::callbackAnimation() {
    close();
    if (shortened_) shortened_();
}
