/*
 * Loads the end buttons and decides which of them show, from the row's retry flag and the summon's
 * retry setting, period and successor.
 */
#include "shop/GachaTenRenResultButton.h"

#include "data/master/GachaMaster.h"
#include "data/master/GameUtils.h"
#include "data/user/UserGacha.h"

bool GachaTenRenResultButton::init(int gachaId) {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    const GachaMasterValueEx entry = GachaMaster::getOrCreate()->getValueFromPrimaryKey(gachaId)->setCampaignValue();
    applyRules(this, entry, *UserGacha::getOrCreate()->getValueFromPrimaryKey(gachaId));
    return true;
}

void GachaTenRenResultButton::applyRules(CSLoaderEx* layout, const GachaMasterValueEx& entry,
                                         const UserGachaValueEx& row) {
    if (!layout) return;
    // The flag is set while a retry draw is undecided; without it the button offers a new draw,
    // with it a redraw.
    if (!row.retry_flg()) {
        if (entry.retryEnable()) {
            // A retry draw already kept: nothing is left to redraw or keep.
            layout->setButtonEnable("PlayButton", false);
            layout->setButtonEnable("ConfirmButton", false);
            layout->setVisibleFromNameList({"PlayButton", "ConfirmButton"}, false, true);
        }
        layout->setVisibleFromNameList({"PlayButton.PlayText"}, true, false);
        layout->setVisibleFromNameList({"PlayButton.RetryText", "ConfirmButton"}, false, true);
    } else {
        layout->setVisibleFromNameList({"PlayButton.PlayText"}, false, false);
        layout->setVisibleFromNameList({"PlayButton.RetryText"}, true, false);
    }
    // Play goes away only if all three hold: no retry, period over, no successor. A closed summon
    // whose next_gacha_id is 12 keeps the button, and its tap leads playGachaAgain() to the
    // closed-draw popup.
    if (!entry.retryEnable() && !GameUtils::checkDate(entry.start_date(), entry.end_date()) &&
        entry.next_gacha_id() == 0) {
        layout->setVisibleFromNameList({"PlayButton"}, false, true);
    }
}
