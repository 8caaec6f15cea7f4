/*
 * Offers the ways to refill action points and sends the chosen one to the server. init() decides
 * once, from the tickets and stones held at that moment, which buttons, texts and counts appear.
 * Both heal buttons end in sendRecover() and differ only in the parameters; callbackHttpRequest()
 * then copies the reply into the user tables, notifies the header and closes the popup.
 */
#include "quest/PopUpStoryActpt.h"

#include <algorithm>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "data/user/UserStatus.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/UseItemIcon.h"
#include "frame/Header.h"

bool PopUpStoryActpt::init() {
    if (!CSPopup::init(kFile, "background", {"add_button1", "add_button2", "cancel_button", "shop_button"})) return false;
    setCloseButtonCallback("cancel_button");
    UserItem* items = UserItem::getOrCreate();
    TicketItemIdIni* tickets = TicketItemIdIni::getOrCreate();

    const int half = tickets->getActptHealHalf();
    showIcon("background.item_icon2", UseItemIcon::create(half));
    // isHave() is asked before the row is read. Without the ticket the count is a red 0 and the
    // button is disabled, not hidden.
    if (items->isHave(half)) {
        setLabelStringFromInt("background.have_data2.number", items->getValueFromPrimaryKey(half)->getNum());
    } else {
        setLabelStringFromInt("background.have_data2.number", 0);
        setLabelColor("background.have_data2.number", kShortColor);
        setButtonEnable("add_button2", false);
    }

    const int full = tickets->getActptHeal();
    // The first button has three cases: with a full ticket it offers that, without one it offers
    // the stones under the recover text, and with neither it is hidden and the shop button stays.
    if (items->isHave(full)) {
        showIcon("background.item_icon1", UseItemIcon::create(full));
        setLabelStringFromInt("background.have_data1.number", items->getValueFromPrimaryKey(full)->getNum());
        setVisibleFromNameList({"background.item_text3", "shop_button"}, false, true);
    } else {
        showIcon("background.item_icon1", engine::Sprite::create(kStoneIconPath));
        const UserDataValueEx* user = UserData::getOrCreate()->getValue();
        // Missing user data counts as no stones, which leads to the shop case.
        const int stones = user ? user->getRealMoneyPoint() : 0;
        if (stones > 0) {
            setLabelStringFromInt("background.have_data1.number", stones);
            setLabelString("add_button1.text", kRecoverText);
            setVisibleFromNameList({"shop_button", "background.item_text1"}, false, true);
        } else {
            setLabelStringFromInt("background.have_data1.number", 0);
            setLabelColor("background.have_data1.number", kShortColor);
            setVisibleFromNameList({"add_button1", "background.item_text1"}, false, true);
        }
    }

    setCommonButtonCallbackShort("add_button1", [this](engine::Node* sender) { callbackHealButton1(sender); });
    setCommonButtonCallbackShort("add_button2", [this](engine::Node* sender) { callbackHealButton2(sender); });
    setStoneBuyButtonCallback("shop_button");
    return true;
}

void PopUpStoryActpt::showIcon(const std::string& path, engine::Node* icon) {
    engine::Node* place = searchChild(path);
    if (!place || !icon) return;
    place->removeAllChildren();
    // A plain picture larger than its place (the stones' one) is shrunk to fit it.
    const engine::Size room = place->contentSize();
    const engine::Size size = icon->contentSize();
    if (room.width > 0 && room.height > 0 && (size.width > room.width || size.height > room.height)) {
        // The smaller ratio keeps the proportions: a 200 x 100 picture in a 100 x 100 place is
        // scaled by 0.5.
        icon->setScale(std::min(room.width / size.width, room.height / size.height));
    }
    addChildCenter(path, icon);
}

// The empty map asks for the full recovery; whether a ticket or stones pay for it is not sent.
void PopUpStoryActpt::callbackHealButton1(engine::Node*) { sendRecover({}); }

void PopUpStoryActpt::callbackHealButton2(engine::Node*) { sendRecover({{"type", engine::Value(kTypeHalf)}}); }

void PopUpStoryActpt::sendRecover(const engine::ValueMap& params) {
    // The handle is captured by both lambdas, so the reply reaches the popup through it and not
    // through a bare pointer.
    engine::Handle<PopUpStoryActpt> self(this);
    HttpRequestCover::run(this, [self, params] {
        return HttpClientEx::getInstance()->sendPost(kRecoverPath, params,
                                                     [self](engine::ValueMap& reply) { self->callbackHttpRequest(reply); });
    });
}


void PopUpStoryActpt::callbackHttpRequest(engine::ValueMap& reply) {
    // Without the new status the recovery cannot be shown: nothing of the reply is applied.
    if (!ReplyCheck(kRecoverPath).requireMap(reply, "user_status")) return;
    UserStatus::getOrCreate()->setValue(reply, "user_status");
    auto userData = reply.find("user_data");
    if (userData != reply.end() && userData->second.type() == engine::Value::Type::Map) {
        UserData* user = UserData::getOrCreate();
        user->setValue(reply, "user_data");
        // The stones are set by a call of their own, from the nested user_data map.
        user->setRealMoneyPoint(userData->second.asValueMap(), "real_money_point");
    }
    UserItem::getOrCreate()->setValue(reply, "user_item");
    // Sent once the tables hold the new values, so that a listener reading them on this event
    // finds the new state.
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    close();
}
