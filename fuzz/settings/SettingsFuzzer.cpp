// The settings file, and every value the game reads from it.
#include <cstring>

#include "engine/Settings.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& environment = fuzz::FuzzEnvironment::shared();
    // A file marked "generated" has its key pair made where it says: the harness writes no
    // files at places an input names.
    if (memmem(data, size, "generated", 9)) return 0;
    auto& settings = engine::Settings::shared();
    const std::string path = environment.write("fuzzed-settings.json", data, size);
    if (!settings.load(path)) return 0;
    (void)settings.apiBaseUrl();
    (void)settings.downloadBaseUrl();
    (void)settings.realtimeHost();
    (void)settings.realtimePort();
    (void)settings.httpConnectTimeoutSeconds();
    (void)settings.httpTimeoutSeconds();
    for (const char* role : {"http", "sort", "suspendedBattle"}) (void)settings.aesKey(role);
    (void)settings.publicKeyFile();
    (void)settings.json("iab.products");
    (void)settings.number("api.timeout");
    (void)settings.flag("debug");
    return 0;
}
