/*
 * Defines install() with an empty body, so calling it changes nothing.
 */
#include "ui/popup/UiPopupServices.h"

#include "ui/FlashRewardBase.h"

void UiPopupServices::install() {}
