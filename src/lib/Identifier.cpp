#include "lib/Identifier.h"

#include "engine/Settings.h"
#include "engine/UserDefaults.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "lib/CryptAES.h"

namespace qfn::Identifier {

std::string cidKey() {
    return engine::Settings::shared().reverseDomainPrefix() + ".CID";
}

std::string getCID(const std::string& aesKey) {
    auto& defaults = engine::UserDefaults::shared();
    const std::string key = cidKey();
    std::string cid = defaults.stringFor(key);
    if (!cid.empty() || aesKey.empty()) return cid;
    cid = encAES128AndBase64(aesKey, genRandomUUID());
    // Nothing to keep when encryption failed: the next call with a key tries again.
    if (cid.empty()) return cid;
    defaults.setString(key, cid);
    defaults.flush();
    return cid;
}

std::string genRandomUUID() {
    return java::callStaticString(java::classes::kQfnHelper, "genRandomUUID", "()Ljava/lang/String;");
}

std::string getVirtualUDID() {
    return java::callStaticString(java::classes::kQfnHelper, "getVirtualUDID", "()Ljava/lang/String;");
}

void resetVirtualUDID() {}

}  // namespace qfn::Identifier
