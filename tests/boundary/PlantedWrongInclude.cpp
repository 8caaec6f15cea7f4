// Never built: the game-library boundary check reads it as a file of the UI library, which links
// no screen library, so this include must be reported.
#include "room/WarehouseScene.h"
