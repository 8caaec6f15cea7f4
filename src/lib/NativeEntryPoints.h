#pragma once

namespace qfn {

// The native methods the Java side calls: battery changes, push registration success and
// failure, the end of a purchase flow, and the main activity's link and offer-wall entries. They
// run on the Java side's thread, so each copies what it received and posts its effect to the
// main thread.
// The bridges that start a Java flow install them first, so no answer can arrive unheard;
// installing again replaces them.
class NativeEntryPoints {
public:
    static void install();
    static void uninstall();
};

}  // namespace qfn
