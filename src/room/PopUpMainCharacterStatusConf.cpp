/*
 * Compares the stored statuses with the three values passed to open and marks the differences.
 * Nothing is saved here; the popup only displays.
 */
#include "room/PopUpMainCharacterStatusConf.h"

#include <string>

#include "data/user/UserStatus.h"

bool PopUpMainCharacterStatusConf::init() {
    if (!CSPopup::init(kFile, "background", {"add_button", "cancel_button"})) return false;
    setCloseButtonCallback("cancel_button");
    return true;
}

void PopUpMainCharacterStatusConf::open(int magic, int chant, int inte) {
    const UserStatusValueEx* record = UserStatus::getInstance()->getValue();
    // The three arrays share one order, magic, chant, inte, and must keep it. A missing record
    // gives zeros.
    const int before[3] = {record ? record->getMagic() : 0, record ? record->getChant() : 0,
                           record ? record->getInte() : 0};
    const int after[3] = {magic, chant, inte};
    static const char* const kKeys[3] = {"magic", "chant", "inte"};
    for (int i = 0; i < 3; ++i) {
        const std::string base = std::string("background.") + kKeys[i];
        setLabelStringFromInt(base + ".before", before[i]);
        setLabelStringFromInt(base + ".after", after[i]);
        const bool changed = after[i] != before[i];
        // Magic from 10 to 12 turns red with its mark, chant from 8 to 8 stays black without it.
        // Both cases are written, as an earlier opening may have left the other.
        setLabelColor(base + ".after", changed ? engine::Color4{220, 40, 30, 255} : engine::Color4{0, 0, 0, 255});
        setVisibleFromNameList({base + ".up_sprite"}, changed, false);
    }
    CSPopup::open();
}
