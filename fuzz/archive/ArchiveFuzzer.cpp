// ZIP archives (help.zip and downloaded archives): listed, read and unpacked within limits.
#include "engine/ZipReader.h"
#include "support/FuzzEnvironment.h"

// Stores the input as input.zip and, if it opens, reads each listed entry into one reused buffer,
// then unpacks the whole archive.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& environment = fuzz::FuzzEnvironment::shared();
    environment.write("input.zip", data, size);
    engine::ZipReader zip;
    if (zip.open("input.zip")) {
        constexpr uint64_t kLimit = 1 << 20;
        std::vector<uint8_t> bytes;
        for (const std::string& name : zip.entryNames()) (void)zip.read(name, bytes, kLimit);
        (void)zip.extractAll("unpacked", kLimit, 4 * kLimit);
    }
    // Runs even when the archive did not open, so no unpacked files reach the next input.
    environment.remove("unpacked");
    return 0;
}
