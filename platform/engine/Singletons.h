#pragma once

#include <cstddef>

namespace engine {

// The process's singletons that hold state between uses and can be ended: each adds how it ends
// when it is made, and takes that away again when it ends by itself. `endAll` ends every one
// still there, the last made first, so that a singleton made on top of another goes before it
// (one that ends others in its own end takes them out of the list on the way). The platform's
// own services (the director, the caches) are not in it: they live as long as the process and
// are reset by their own calls. Main thread only.
class Singletons {
public:
    using End = void (*)();

    static void add(End end);
    static void remove(End end);
    static void endAll();
    static size_t count();
};

}  // namespace engine
