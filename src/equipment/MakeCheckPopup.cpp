/*
 * Shows which pieces of equipment a recipe consumes and runs the make callback when the player
 * agrees. The callback is fixed at creation, while open() takes the id of the piece to make and
 * rebuilds the icons from its master row, so one popup can serve several recipes in turn.
 */
#include "equipment/MakeCheckPopup.h"

#include <vector>

#include "data/master/EquipmentMaster.h"
#include "ui/EquipIcon.h"
#include "ui/SystemUtils.h"

MakeCheckPopup* MakeCheckPopup::create(std::function<void()> make) { return engine::createObject<MakeCheckPopup>(std::move(make)); }

bool MakeCheckPopup::init(std::function<void()> make) {
    if (!CSPopup::init(kFile, "PopupFrame", {"MakeButton", "CloseButton"})) return false;
    make_ = std::move(make);
    setCommonButtonCallbackShortFromNameList({
        {"MakeButton", [this](engine::Node*) { callbackButtonMake(); }},
        {"CloseButton", [this](engine::Node*) { callbackButtonClose(); }},
    });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void MakeCheckPopup::open(int equipmentId) {
    std::vector<int> ids;
    SystemUtils::convertStringToVectorInt(ids, EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipmentId)->create_equipment_ids(), ":");
    for (const char* path : kIconNodes) {
        setVisibleFromNameList({path}, false, false);
        if (engine::Node* place = searchChild(path)) place->removeAllChildren();
    }
    // The places each count fills: the middle one alone, the outer two, or all three.
    std::vector<int> places;
    switch (ids.size()) {
        case 1: places = {1}; break;
        case 2: places = {0, 2}; break;
        case 3: places = {0, 1, 2}; break;
        default: break;
    }
    // Ids fill the listed places in order: "101:102" gives places {0, 2}, so 101 lands in
    // MaterialIcon1 and 102 in MaterialIcon3. With no ids, or more than three, places is empty and
    // the popup opens without icons.
    for (size_t i = 0; i < places.size(); ++i) {
        const char* path = kIconNodes[places[i]];
        if (EquipIcon* icon = EquipIcon::create(ids[i], false, 0)) addChildCenter(path, icon);
        setVisibleFromNameList({path}, true, false);
    }
    CSPopup::open();
}

void MakeCheckPopup::callbackButtonMake() {
    // Copied out before close(), so that the call doesn't depend on the popup still being there.
    const std::function<void()> make = make_;
    close();
    if (make) make();
}

void MakeCheckPopup::callbackButtonClose() { close(); }
