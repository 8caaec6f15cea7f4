// Compiled with the usage requirements of every platform library, as a platform file would be:
// a game header is not there, so this must not compile.
#include "engine/Node.h"
#include "core/SceneBase.h"

int boundaryReachesGame() { return 0; }
