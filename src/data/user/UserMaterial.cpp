/*
 * Makes the material table on first use, passes sales with the table's rows to the shared request,
 * and runs createMember again in the sale callback.
 */
#include "data/user/UserMaterial.h"

UserMaterial* UserMaterial::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}

bool UserMaterial::sellConfRequest(const std::vector<int>& materialIds, const std::vector<int>& counts) {
    return request(kDirectory, materialIds, counts, rowMap());
}

bool UserMaterial::sellOtherCallbackProc(engine::ValueMap&) {
    createMember();
    return true;
}
