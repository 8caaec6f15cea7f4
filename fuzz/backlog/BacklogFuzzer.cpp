// The conversation backlog file under the caches folder: records of lengths and texts that a
// damaged file may make run past its end.
#include "story/ConversationPlayerLog.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& environment = fuzz::FuzzEnvironment::shared();
    environment.write(ConversationPlayerLog::kLogFileName, data, size);
    std::vector<ConversationPlayerLog::LogData> records;
    if (!ConversationPlayerLog::readLogFile(records)) __builtin_trap();
    environment.remove(ConversationPlayerLog::kLogFileName);
    return 0;
}
