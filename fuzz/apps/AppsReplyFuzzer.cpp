// The recommended apps' reply ("/home/get_apps_ini.php") as the other menu reads it once the
// envelope has checked: the result's map, then the JSON array inside its "ini" text.
#include <vector>

#include "lib/JSON.h"
#include "social/AppsIni.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    bool wellFormed = false;
    engine::ValueMap reply = qfn::JSON::decodeObjectFromString(fuzz::textOf(data, size), wellFormed);
    auto ini = reply.find("ini");
    if (!wellFormed || ini == reply.end()) return 0;
    std::vector<AppsIni::App> apps;
    (void)AppsIni::read(ini->second.asString(), apps);
    return 0;
}
