#include "home/HomeSceneEquipmentView.h"

#include "data/ini/LockSettingIni.h"
#include "data/master/GameUtils.h"
#include "data/user/UserEquipmentCreate.h"

HomeSceneEquipmentView* HomeSceneEquipmentView::create(ButtonCallback callback) {
    return createView<HomeSceneEquipmentView>(std::move(callback));
}

bool HomeSceneEquipmentView::initialize(ButtonCallback callback) {
    if (!initLayout(kLayoutFile, {"Button_1", "Button_1_0", "Button_1_0_0", "Button_1_0_0_0", "Button_1_0_0_0_0", "Button_1_0_0_0_0_0"}, std::move(callback))) return false;
    // A craft ends when the clock has passed its end: at the end second itself it is still running.
    const UserEquipmentCreateValue* craft = UserEquipmentCreate::getOrCreate()->getValue();
    if (craft && craft->create_id() != 0) showCreateEquipBalloon(craft->end_date() < GameUtils::now());
    const LockSettingIni* locks = LockSettingIni::getOrCreate();
    lockBelow(kRefiningButton, locks->getRefining());
    lockBelow(kEnchantButton, locks->getEnchant());
    return true;
}
