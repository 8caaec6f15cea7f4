// Compiled with the usage requirements of every platform library: the platform's own headers
// are there.
#include "audio/SoundKit.h"
#include "engine/Node.h"
#include "engine/ui/Widget.h"
#include "host/DesktopHost.h"
#include "java/Registry.h"
#include "lwf/Player.h"
#include "render/FrameRenderer.h"
#include "vfx/Kit.h"

int boundaryPlatformOnly() { return 0; }
