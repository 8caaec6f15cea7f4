#include "engine/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/Log.h"

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& name) {
    if (name.empty()) return nullptr;
    void* handle = ::dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        logf(LogLevel::Debug, "library", "{} is not there: {}", name, reason ? reason : "unknown reason");
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, name));
}

SharedLibrary::~SharedLibrary() { ::dlclose(handle_); }

void* SharedLibrary::symbol(const std::string& name) const {
    ::dlerror();  // a null symbol is only an error when dlerror says so; clear the old one first
    void* address = ::dlsym(handle_, name.c_str());
    return ::dlerror() ? nullptr : address;
}

}  // namespace engine
