#include "popup/UiPopupServices.h"

#include "data/ini/ItemUtils.h"
#include "ui/FlashRewardBase.h"

void UiPopupServices::install() {
    FlashRewardBase::setItemLayoutMaker([](const std::string& item) {
        // The layout's icon node is not shown here: the animation takes the picture by its path.
        ItemUtils::SimpleLayoutData layout = ItemUtils::createSimpleLayoutData(item);
        return FlashRewardBase::ItemLayout{layout.name, layout.iconPath};
    });
}
