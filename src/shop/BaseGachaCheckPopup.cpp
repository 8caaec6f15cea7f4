/*
 * Works out what a draw costs and whether the player can pay, shows it, and sends the draw. open
 * does the reckoning and leaves the summon, the count and the verdict in members;
 * callbackPlayButton sends from those without reckoning again, so open has to come first.
 * callbackWaitEnd then either moves to the animation screen or closes the popup.
 */
#include "shop/BaseGachaCheckPopup.h"

#include <algorithm>

#include "core/SceneBase.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserData.h"
#include "data/user/UserGacha.h"
#include "data/user/UserItem.h"

namespace {

constexpr int kCategoryStone = 1;
constexpr int kCategoryPaid = 2;
constexpr int kCategoryFriend = 3;
constexpr int kCategoryTutorial = 5;

int heldOfItem(int itemId) {
    const auto& rows = UserItem::getOrCreate()->getValue();
    auto it = rows.find(itemId);
    return it == rows.end() ? 0 : it->second->getNum();
}

}  // namespace

bool BaseGachaCheckPopup::init(const std::string& file, const std::vector<std::string>& buttons) {
    if (!CSPopup::init(file, kFrame, buttons)) return false;
    setCloseButtonCallback("ButtonClose");
    return true;
}

void BaseGachaCheckPopup::bindPlayButton() {
    setCommonButtonCallbackShort("ButtonPlay", [this](engine::Node* sender) { callbackPlayButton(sender, 0); });
}

// For friend points at a price of 200 and counts of 2 to 10: 1500 held affords 7 and asks for 7;
// 2600 affords 13 and asks for 10; 300 affords 1, below the minimum, and also asks for 10, whose
// total of 2000 then makes open find too little.
int BaseGachaCheckPopup::drawCount(const GachaMasterValueEx& entry, bool multi, int held) {
    if (!multi) return 1;
    // A summon priced 0 or less pays for any number: its largest count.
    if (entry.category() != kCategoryFriend || entry.use_value() <= 0) return entry.exeCountMax();
    const int affordable = held / entry.use_value();
    if (entry.exeCountMax() < affordable || affordable < entry.exeCountMin()) return entry.exeCountMax();
    return affordable;
}

int BaseGachaCheckPopup::coverCount(long long held, long long total) {
    if (total <= 0) return held > 0 ? kCountMax : 0;
    // The cap is tested on the double, before the cast, so a quotient too large for an int never
    // reaches it. 1000 held against 300 gives 3.33, cut to 3.
    const double times = static_cast<double>(held) / static_cast<double>(total);
    return times >= kCountMax ? kCountMax : static_cast<int>(times);
}

long long BaseGachaCheckPopup::heldFor(int category, bool ticketMode) const {
    const UserDataValueEx* data = UserData::getInstance()->getValue();
    if (category == kCategoryStone && ticketMode) {
        const TicketItemIdIni* tickets = TicketItemIdIni::getOrCreate();
        // The cast on the first count makes the whole sum long long; a ticket without a row in
        // UserItem counts as 0.
        return static_cast<long long>(heldOfItem(tickets->getGachaStone1())) + heldOfItem(tickets->getGachaStone2()) +
               heldOfItem(tickets->getGachaStone3());
    }
    if (category == kCategoryStone || category == kCategoryPaid || category == kCategoryTutorial) {
        return data ? data->getRealMoneyPoint() : 0;
    }
    if (category == kCategoryFriend) return data ? data->getFriendPoint() : 0;
    return 0;
}

void BaseGachaCheckPopup::open(const GachaMasterValueEx& entry, bool multi, bool ticketMode) {
    multi_ = multi;
    entry_ = entry;
    const UserGachaValueEx* row = UserGacha::getOrCreate()->getValueFromPrimaryKey(entry.gacha_id());

    if (engine::Node* holder = searchChild(kMessagePath)) {
        holder->removeAllChildren();
        message_ = CSLoaderEx::createNode(ticketMode ? std::string(kTicketMessageFile)
                                                     : "csb/gacha/" + entry.csb_file_name() + ".csb");
        if (message_) {
            message_->setAnchor({0.5f, 0.5f});
            addChildCenter(kMessagePath, message_);
            message_->setVisibleFromNameList({"SingleNode"}, !multi, false);
            message_->setVisibleFromNameList({"RenNode"}, multi, false);
        }
    }

    const int category = entry.category();
    long long cost = entry.use_value();
    held_ = heldFor(category, ticketMode);
    count_ = 1;
    // A ticket draw costs one ticket whatever the summon's price: a multi-draw of 10 totals 10,
    // compared with the sum of the three kinds of ticket.
    if (category == kCategoryStone && ticketMode) {
        cost = 1;
        if (multi) count_ = entry.exeCountMax();
    } else if (category == kCategoryStone || category == kCategoryPaid || category == kCategoryTutorial) {
        if (multi) count_ = entry.exeCountMax();
    } else if (category == kCategoryFriend) {
        // drawCount takes an int, so a larger balance is clamped first; plain narrowing could turn
        // it into a wrong or negative number.
        count_ = drawCount(entry, multi, static_cast<int>(std::min<long long>(held_, INT32_MAX)));
    }
    // A category that none of the branches knows holds 0 and counts one draw, so it is enough only
    // at a price of 0 or less.
    total_ = cost * count_;
    enough_ = held_ >= total_;

    if (message_) {
        message_->setLabelString("ConsumeFrame.NumText", std::to_string(total_));
        message_->setLabelString("PossessionFrame.NumText", std::to_string(held_));
        message_->setLabelString("CountText", std::to_string(coverCount(held_, total_)));
        // Adding 3 before the second remainder keeps the result in 0 to 2 for a negative count
        // too: 4 gives 1, and -1 gives -1, then 2.
        message_->setLabelString("RenNode.CountFrame.NumText", std::to_string(((row->ten_cnt() % 3) + 3) % 3));
    }
    CSPopup::open();
}

void BaseGachaCheckPopup::callbackPlayButton(engine::Node*, int ticketItemId) {
    if (!enough_) return;
    // A draw that does not go out changes nothing, and is given up at once.
    HttpRequestCover::run(
        this,
        [this, ticketItemId] {
            UserGacha* gacha = UserGacha::getOrCreate();
            // Only a multi-draw on a summon with retryEnable takes the retry request, which
            // carries no ticket id.
            return entry_.retryEnable() && multi_ ? gacha->retryConfRequest(entry_.gacha_id(), count_)
                                                  : gacha->confRequest(entry_.gacha_id(), count_, ticketItemId);
        },
        [this](HttpRequestCover::Outcome outcome) { callbackWaitEnd(outcome); });
}


void BaseGachaCheckPopup::callbackWaitEnd(HttpRequestCover::Outcome outcome) {
    if (outcome != HttpRequestCover::Outcome::Success) {
        close();
        return;
    }
    const SceneArgs args{{"id", engine::Value(entry_.gacha_id())}};
    SceneBase::replaceScene(multi_ ? kTenRenFlashScreen : kFlashScreen, args, kTransitionAnimationLoading);
}

void BaseGachaCheckPopup::callbackCloseButton(engine::Node*) { close(); }
