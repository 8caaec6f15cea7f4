/*
 * Opens the library anew for each call, binds the full set of entry points and, if all are there,
 * runs one short session: initialize, set the identifier, dispose. Nothing is kept between calls.
 */
#include "core/CrashlyticsInterface.h"

#include "engine/SharedLibrary.h"
#include "engine/Settings.h"

namespace {

using Initialize = void* (*)();
using Set = void (*)(void* context, const char* key, const char* value);
using Log = void (*)(void* context, const char* message);
using Dispose = void (*)(void* context);
using SetText = void (*)(void* context, const char* text);

// The library's whole interface: a library that lacks any of it is not the one we know.
struct Interface {
    Initialize initialize = nullptr;
    Set set = nullptr;
    Log log = nullptr;
    Dispose dispose = nullptr;
    SetText setUserIdentifier = nullptr;
    SetText setUserName = nullptr;
    SetText setUserEmail = nullptr;

    bool complete() const {
        return initialize && set && log && dispose && setUserIdentifier && setUserName && setUserEmail;
    }
};

template <class F>
void bind(const engine::SharedLibrary& library, const char* name, F& entry) {
    // The cast is unchecked: F has to match the library's real signature.
    entry = reinterpret_cast<F>(library.symbol(name));
}

std::string libraryName() {
    std::string name = engine::Settings::shared().string("sdk.crashlyticsLibrary");
    return name.empty() ? std::string(CrashlyticsInterface::kDefaultLibrary) : name;
}

}  // namespace

void CrashlyticsInterface::setUserIdentifier(const std::string& text) {
    // Held to the end of the method, because the bound pointers point into the library.
    std::unique_ptr<engine::SharedLibrary> library = engine::SharedLibrary::open(libraryName());
    if (!library) return;
    Interface api;
    bind(*library, "external_api_initialize", api.initialize);
    // The set, log, name and email entries are looked up only for complete().
    bind(*library, "external_api_set", api.set);
    bind(*library, "external_api_log", api.log);
    bind(*library, "external_api_dispose", api.dispose);
    bind(*library, "external_api_set_user_identifier", api.setUserIdentifier);
    bind(*library, "external_api_set_user_name", api.setUserName);
    bind(*library, "external_api_set_user_email", api.setUserEmail);
    // Checked before the first call, so a null entry point is never called.
    if (!api.complete()) return;
    void* context = api.initialize();
    if (!context) return;
    api.setUserIdentifier(context, text.c_str());
    // A context that initialize returned is given back exactly once.
    api.dispose(context);
}
