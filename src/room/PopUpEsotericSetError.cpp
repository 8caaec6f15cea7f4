#include "room/PopUpEsotericSetError.h"

#include "data/master/EsotericMasterValueEx.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserStatus.h"

bool PopUpEsotericSetError::init() {
    if (!CSPopup::init(kFile, "background", {"close_button"})) return false;
    setCloseButtonCallback("close_button");
    // Written once: the list screen that makes the popup changes neither the status nor the avatars.
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    setLabelStringFromInt("background.have_data.point",
                          (status ? status->getInte() : 0) + UserAvatarEquipment::getOrCreate()->getTotalInte());
    return true;
}

void PopUpEsotericSetError::open(const EsotericMasterValueEx& master) {
    setLabelStringFromInt("background.use_data.point", master.cost());
    CSPopup::open();
}
