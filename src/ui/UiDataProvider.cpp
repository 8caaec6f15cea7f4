/*
 * Keeps one replaceable provider and falls back to a shared default object when none is installed.
 */
#include "ui/UiDataProvider.h"

namespace {
std::unique_ptr<UiDataProvider>& installed() {
    static std::unique_ptr<UiDataProvider> provider;
    return provider;
}
}  // namespace

int UiDataProvider::WornAvatars::uidOfKind(int kind) const {
    switch (kind) {
        case 0: return weaponUId;
        case 1: return headUId;
        case 2: return bodyUId;
        case 3: return otherUId;
        default: return 0;
    }
}

const UiDataProvider& UiDataProvider::get() {
    static const UiDataProvider empty;
    return installed() ? *installed() : empty;
}

// The provider held before is destroyed here, so a reference taken from get() must not be kept
// across this call.
void UiDataProvider::install(std::unique_ptr<UiDataProvider> provider) { installed() = std::move(provider); }
