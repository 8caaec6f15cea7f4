#include "popup/UiPopupServices.h"

#include "data/ini/ItemUtils.h"
#include "ui/FlashRewardBase.h"

void UiPopupServices::install() {
    FlashRewardBase::setItemLayoutMaker([](const std::string& item) {
        // The animation takes the picture by its path; no icon node is made.
        // The name carries the amount: a currency's name alone would not say what was paid.
        return FlashRewardBase::ItemLayout{ItemUtils::GetNameWithNum(item), ItemUtils::createIconPath(item)};
    });
}
