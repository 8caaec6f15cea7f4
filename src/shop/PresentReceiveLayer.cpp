/*
 * Shows the presents waiting in UserPresent and sends the requests that receive them. Both buttons
 * go through postReceive, which raises the host's loading cover; onReceiveRequest lowers it,
 * updates the player's tables, refreshes the count and the list, and has the host open a popup
 * with the result. The table reads its rows from UserPresent, so the tables must be updated before
 * it is reset.
 */
#include "shop/PresentReceiveLayer.h"

#include <new>
#include <string>
#include <vector>

#include "core/ErrorMessagePopup.h"
#include "core/HttpClientEx.h"
#include "data/ini/ItemUtils.h"
#include "data/user/UserPresent.h"
#include "data/user/UserTableUpdates.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "lib/StrUtils.h"
#include "shop/PresentHost.h"
#include "shop/PresentReceiveTableView.h"
#include "frame/Header.h"

PresentReceiveLayer* PresentReceiveLayer::create(PresentHost* scene) {
    return engine::createObject<PresentReceiveLayer>(scene);
}

bool PresentReceiveLayer::init(PresentHost* scene) {
    _scene = scene;
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setLabelStringF("info.Text_1", kBoxSize);
    setLabelStringFromInt("info.max_count", kBoxSize);
    setCurrentPresentCount();
    // A missing UserPresent counts as an empty box.
    const int count = UserPresent::_instance ? UserPresent::_instance->getValueMax() : 0;
    setEmptyMode(count == 0);
    // An empty box is still a valid layer: it returns true with no table and no receive callback
    // bound.
    if (count == 0) return true;
    setCommonButtonCallbackShort("receive_btn", [this](engine::Node*) { onPushedReceiveButton(); });
    engine::Node* frame = searchChild("frame");
    if (!frame) return true;
    const engine::Size size = frame->contentSize();
    _tableView = PresentReceiveTableView::create(engine::Size(size.width * 0.98f, size.height * 0.98f));
    if (!_tableView) return true;
    _tableView->setPosition(size.width * 0.01f + 5, size.height * 0.01f);
    _tableView->_receiveCallback = [this](engine::ui::Button* button) { onPushedButton(button); };
    // The table must have its parent before addScrollBar, which adds the bar to that parent and
    // does nothing without one.
    frame->addChild(_tableView);
    _tableView->setPresentItems();
    _tableView->addScrollBar();
    return true;
}

void PresentReceiveLayer::setCurrentPresentCount() {
    const int count = UserPresent::_instance ? UserPresent::_instance->getValueMax() : 0;
    setLabelString("info.now_count", qfn::StrUtils::numberFormat(count));
    // A full box is still white: 200 presents show white, 201 show red.
    setLabelColor("info.now_count", count > kBoxSize ? engine::Color4{255, 0, 0, 255} : engine::Color4{255, 255, 255, 255});
}

// The receive button and the two nodes in the frame are opposites: one side is shown exactly when
// the other is hidden.
void PresentReceiveLayer::setEmptyMode(bool empty) {
    setVisibleFromNameList({"receive_btn"}, !empty, true);
    setVisibleFromNameList({"frame.bese_specification_font01_3", "frame.card_7_2"}, empty, false);
}

void PresentReceiveLayer::postReceive(const engine::ValueMap& params) {
    if (!_scene) return;
    std::weak_ptr<char> alive = _alive;
    HttpClientEx::getInstance()->sendPost(kReceivePath, params, [this, alive](engine::ValueMap& reply) {
        // If the layer is gone, the server has still handed the presents over, so the static
        // applyReceivedTables records them without touching `this`. A failure changes no table.
        if (!alive.expired()) {
            onReceiveRequest(reply);
        } else if (reply.find("failure") == reply.end()) {
            applyReceivedTables(reply);
        }
    });
    _scene->showLoadingLayer();
}

// No parameters means every present; onPushedButton names a single one by its id.
void PresentReceiveLayer::onPushedReceiveButton() { postReceive({}); }

void PresentReceiveLayer::onPushedButton(engine::ui::Button* button) {
    // The table's fillCell stores the row's present as the button's user data. A null button or
    // one without data sends nothing.
    const auto* present = button ? static_cast<const UserPresentValue*>(button->userData()) : nullptr;
    if (!present) return;
    postReceive({{"present_unique_id", engine::Value(present->u_id())}});
}

void PresentReceiveLayer::applyReceivedTables(const engine::ValueMap& reply) {
    UserPresent* presents = UserPresent::_instance;
    auto deleted = reply.find("deleted_present_ids");
    // Deleted presents are taken out one by one by id, before the tables named in the reply are
    // applied.
    if (presents && deleted != reply.end() && deleted->second.type() == engine::Value::Type::Vector) {
        for (const engine::Value& id : deleted->second.asValueVector()) presents->delValue(id.asInt());
    }
    UserTableUpdates::applyFromReply(reply);
}

void PresentReceiveLayer::onReceiveRequest(engine::ValueMap& reply) {
    if (_scene) _scene->hideLoadingLayer();
    auto failure = reply.find("failure");
    // A failure ends here: tables, count and list stay as they were. The popup goes on the host's
    // node, or on this layer if there is no host, and shows an empty message map when the failure
    // isn't a map.
    if (failure != reply.end()) {
        if (ErrorMessagePopup* popup = ErrorMessagePopup::create()) {
            if (failure->second.type() == engine::Value::Type::Map) {
                popup->setMessage(failure->second.asValueMap());
            } else {
                popup->setMessage(engine::ValueMap());
            }
            (_scene ? _scene->hostNode() : this)->addChild(popup, kFailurePopupZ);
            popup->open();
        }
        return;
    }
    applyReceivedTables(reply);
    // Sent after the tables change, so that listeners read the new values.
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    setCurrentPresentCount();
    // reset returns the number of rows still shown. At 0 the table leaves its parent, and the
    // pointer is cleared so that later replies don't use it.
    if (_tableView && _tableView->reset() == 0) {
        _tableView->removeFromParent();
        _tableView = nullptr;
        setEmptyMode(true);
    }
    std::vector<std::string> rewards;
    auto sources = reply.find("result_view_sources");
    if (sources != reply.end() && sources->second.type() == engine::Value::Type::Vector) {
        for (const engine::Value& source : sources->second.asValueVector()) rewards.push_back(source.asString());
    }
    auto skippedValue = reply.find("is_skipped");
    const bool skipped = skippedValue != reply.end() && skippedValue->second.asBool();
    if (!_scene) return;
    // The single popup needs exactly one reward and nothing skipped. No rewards, two or more, or
    // one with skipped set all go to the multiple popup, which is also given the skipped flag.
    if (rewards.size() != 1 || skipped) {
        _scene->openMultipleReceivePopup(static_cast<int>(rewards.size()), skipped, rewards);
    } else {
        const std::string& reward = rewards.front();
        _scene->openSingleReceivePopup(ItemUtils::createIconPath(reward), ItemUtils::GetName(reward),
                                       ItemUtils::GetNum(reward), ItemUtils::getUnitName(reward));
    }
}
