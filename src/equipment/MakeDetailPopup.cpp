/*
 * Fills a reusable popup with one recipe and shows it. init binds the close button and the escape
 * key to the same handler; open then reads the master row, splits its ":" lists of inputs, writes
 * the picture, times, input slots and money, and opens the base popup last. Since one popup object
 * can be opened for many recipes, open clears what the previous call placed before it adds
 * anything new.
 */
#include "equipment/MakeDetailPopup.h"

#include <fmt/format.h>

#include <vector>

#include "data/master/EquipmentMaster.h"
#include "data/user/UserData.h"
#include "engine/Sprite.h"
#include "ui/EquipIcon.h"
#include "ui/MaskSprite.h"
#include "ui/MaterialIcon.h"
#include "ui/SystemUtils.h"

bool MakeDetailPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"CloseButton"})) return false;
    setCommonButtonCallbackShort("CloseButton", [this](engine::Node*) { callbackButtonClose(); });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void MakeDetailPopup::open(int equipmentId) {
    equipmentId_ = equipmentId;
    EquipmentMaster* master = EquipmentMaster::getOrCreate();
    const EquipmentMasterValueEx& row = *master->getValueFromPrimaryKey(equipmentId);
    std::vector<int> materialIds, materialNums, equipmentIds;
    SystemUtils::convertStringToVectorInt(materialIds, row.create_material_ids(), ":");
    SystemUtils::convertStringToVectorInt(materialNums, row.create_material_nums(), ":");
    SystemUtils::convertStringToVectorInt(equipmentIds, row.create_equipment_ids(), ":");

    setLabelString("PopupFrame.TitleText", row.name());
    if (engine::Node* place = searchChild("PopupFrame.EquipFrame.ImageNode")) place->removeAllChildren();
    // The picture and its mask are optional: if either cannot be created the frame stays empty,
    // and the rest of the popup is still filled.
    if (engine::Sprite* picture = engine::Sprite::create(master->getImagePath(equipmentId, EquipmentMaster::kImageTypeDetail))) {
        picture->setScale(0.7f);
        if (MaskSprite* masked = MaskSprite::createWithSprite(kMaskImage, picture, engine::Vec2(0, 0))) {
            addChildCenter("PopupFrame.EquipFrame.ImageNode", masked);
        }
    }
    // A rarity outside 1 to 3 leaves the three icons as they were; inside the range exactly one of
    // them is shown.
    if (row.rarity() >= 1 && row.rarity() <= 3) {
        for (int r = 1; r <= 3; ++r) {
            setVisibleFromNameList({fmt::format("PopupFrame.EquipFrame.RealityIcon0{}", r)}, r == row.rarity(), false);
        }
    }
    const int hours = static_cast<int>(row.create_time() / 3600.0);
    setLabelStringFromInt("PopupFrame.EquipFrame.HourText", hours);
    // Whole hours are taken off before the minutes are worked out: 5400 seconds give 1 hour, then
    // 1800 left over, 1800 / 60 = 30 minutes. Leftover seconds are dropped.
    setLabelStringFromInt("PopupFrame.EquipFrame.MinuteText", static_cast<int>(row.create_time() - hours * 3600.0) / 60);

    // Hides and empties the slots first, so a recipe with two inputs does not keep icons three to
    // six of a longer one opened before it.
    for (int slot = 1; slot <= kInputMax; ++slot) {
        const std::string path = fmt::format("PopupFrame.MaterialIcon0{}", slot);
        setVisibleFromNameList({path}, false, false);
        if (engine::Node* place = searchChild(path)) place->removeAllChildren();
    }
    int slot = 0;
    // The slot number goes up only for an icon that exists, so one that failed to create leaves no
    // gap. With slot at 0 the first icon lands in MaterialIcon01.
    auto place = [&](engine::Node* icon) {
        if (!icon || slot >= kInputMax) return;
        const std::string path = fmt::format("PopupFrame.MaterialIcon0{}", ++slot);
        addChildCenter(path, icon);
        setVisibleFromNameList({path}, true, false);
    };
    for (int id : equipmentIds) {
        if (slot < kInputMax) place(EquipIcon::create(id, false, 0));
    }
    for (size_t i = 0; i < materialIds.size() && slot < kInputMax; ++i) {
        MaterialIcon* icon = MaterialIcon::create(materialIds[i]);
        // Ids and counts are matched by position; a material without a count in the shorter list
        // shows 0.
        if (icon) icon->showNum(i < materialNums.size() ? materialNums[i] : 0);
        place(icon);
    }
    setLabelStringFromInt("PopupFrame.ConsumeFrame.NumText", row.create_money());
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    setLabelStringFromInt("PopupFrame.PossessionFrame.NumText", record ? record->getGameMoney() : 0);
    CSPopup::open();
}
