#include "shop/ShopScreens.h"

#include "shop/EventScreens.h"

void installShopScreens() { installEventScreens(); }
