#pragma once

#include <functional>

#include "data/user/UserEquipmentValueEx.h"
#include "ui/CSPopup.h"

namespace engine {
class RefCounted;
}
class RefiningResultPopup;

// The question before a refining: what the player holds against what it costs (one ticket when
// a refining ticket is held, else the table's full gold price, a sale or not), and the level
// before and after. It sends the request, plays the animation of the outcome over the screen and
// then opens the result.
class RefiningCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipRefiningCheckPopupLayer.csb";

    static RefiningCheckPopup* create(std::function<void()> updateCallback) {
        return engine::createObject<RefiningCheckPopup>(std::move(updateCallback));
    }
    bool init(std::function<void()> updateCallback);
    using CSPopup::init;

    void open(int uId);
    using CSPopup::open;
    void callbackButtonRefining();
    void callbackButtonClose();
    // Once the client is idle, whatever the reply: success is a level that rose.
    void callbackWait();
    void callbackAnimation(engine::RefCounted* sender, bool success);

    // The cost and what is held against it: one ticket of the held ones, or gold.
    struct Cost {
        int cost = 0;
        int held = 0;
        bool ticket = false;
    };
    static Cost costOf(const UserEquipmentValueEx& row);

    // state
    const UserEquipmentValueEx& getBefore() const { return before_; }
    RefiningResultPopup* getResultPopup() const { return resultPopup_; }

private:
    UserEquipmentValueEx before_;
    RefiningResultPopup* resultPopup_ = nullptr;  // a child of this popup's parent
    std::function<void()> updateCallback_;
};
