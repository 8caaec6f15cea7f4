#include "data/user/QuestFlowProvider.h"

namespace {
std::unique_ptr<QuestFlowProvider>& installed() {
    static std::unique_ptr<QuestFlowProvider> provider;
    return provider;
}
}  // namespace

QuestFlowProvider& QuestFlowProvider::get() {
    // The empty answers hold no state, so one shared object serves every caller.
    static QuestFlowProvider empty;
    return installed() ? *installed() : empty;
}

void QuestFlowProvider::install(std::unique_ptr<QuestFlowProvider> provider) { installed() = std::move(provider); }
