/*
 * Registers Java methods of the app's classes and calls native ones in the other direction, both
 * through the shared registry. Class names are read from the settings at each use, with a built-in
 * name when the setting is empty. registerMethods binds its methods to the names found at that
 * moment, so the settings must be in place before it runs.
 */
#include "java/AppClasses.h"

#include <filesystem>
#include <system_error>

#include "engine/Settings.h"
#include "java/ClassNames.h"
#include "java/JavaThread.h"
#include "java/Recorder.h"
#include "java/Registry.h"

namespace java {

std::string AppClasses::mainActivityClass() {
    std::string cls = engine::Settings::shared().string("java.mainActivityClass");
    return cls.empty() ? std::string("org/example/mivy/MainActivity") : cls;
}

std::string AppClasses::nativeGlueClass() {
    std::string cls = engine::Settings::shared().string("java.nativeGlueClass");
    return cls.empty() ? std::string("org/example/mivy/NativeGlue") : cls;
}

void AppClasses::openDeepLink(const std::string& host, const std::string& query) {
    std::string cls = mainActivityClass();
    // The strings are captured by value because the task may run after this function has returned.
    JavaThread::shared().post([cls, host, query] {
        Registry::shared().callNative(cls, "exeCppUrl", "(Ljava/lang/String;Ljava/lang/String;)V",
                                      {Value(host), Value(query)});
    });
}

bool AppClasses::debugFlag() {
    return Registry::shared().callNative(classes::kQfnHelper, "getDebugFlag", "()Z").asBool();
}

std::string AppClasses::screenshotDirectory() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string configured = engine::Settings::shared().string("device.picturesDirectory");
    // The error_code overloads report failure without throwing. The path is returned whether or
    // not the folder could be created.
    fs::path dir = configured.empty() ? fs::temp_directory_path(ec) / "mivy-pictures" : fs::path(configured);
    fs::create_directories(dir, ec);
    return dir.string();
}

void AppClasses::registerMethods(Registry& r) {
    std::string activity = mainActivityClass();
    // The signature declares one string, which the handler reads as a[0].
    r.addStatic(activity, "openTweetDialog", "(Ljava/lang/String;)V", [activity](const Arguments& a) {
        Recorder::shared().record(activity, "openTweetDialog", {a[0].asString()});
        return Value();
    });
    r.addStatic(nativeGlueClass(), "getScreenshotDirectory", "()Ljava/lang/String;",
                [](const Arguments&) { return Value(screenshotDirectory()); });
}

}  // namespace java
