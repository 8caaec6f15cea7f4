// Never built: the screen loop check reads it as a file of the land's arena screen, which the land
// map includes, so this include of the map closes a loop that must be reported.
#include "land/LandMainScene.h"
