// Cue sheets (".acb" as JSON cue tables).
#include "audio/CueSheet.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    audio::CueSheet sheet;
    std::string error;
    (void)sheet.parse(fuzz::textOf(data, size), error);
    return 0;
}
