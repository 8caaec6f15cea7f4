// The resource host's manifest reply.
#include "lib/DownloadManager.h"
#include "support/FuzzEnvironment.h"

// Reads the input as a manifest into a fresh document and drops the outcome, since refusing a text
// is a normal result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    qfn::DownloadManager::ManifestDocument manifest;
    std::string why;
    (void)qfn::DownloadManager::readManifest(fuzz::textOf(data, size), manifest, why);
    return 0;
}
