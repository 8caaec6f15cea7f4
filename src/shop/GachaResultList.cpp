/*
 * Decodes the stored JSON of a summon's last draw for the draw screens and reads single numbers
 * out of its result maps. Unreadable data comes back as an empty optional, and openMainScreen is
 * the way out for a screen that gets one.
 */
#include "shop/GachaResultList.h"

#include <cstdio>

#include "core/SceneBase.h"
#include "data/user/UserGachaValueEx.h"
#include "engine/Log.h"
#include "lib/JSON.h"
#include "shop/GachaMainScene.h"

std::optional<std::vector<engine::ValueMap>> GachaResultList::read(const std::string& json) {
    bool wellFormed = false;
    const engine::ValueVector values = qfn::JSON::decodeArrayFromString(json, wellFormed);
    // Only malformed text gives no value; an empty array "[]" is well formed and gives an empty
    // vector.
    if (!wellFormed) return std::nullopt;
    std::vector<engine::ValueMap> results;
    results.reserve(values.size());
    for (const engine::Value& value : values) {
        results.push_back(value.type() == engine::Value::Type::Map ? value.asValueMap() : engine::ValueMap{});
    }
    return results;
}

std::optional<engine::ValueMap> GachaResultList::element(const UserGachaValueEx& row, size_t index) {
    bool wellFormed = false;
    const engine::ValueVector values = qfn::JSON::decodeArrayFromString(row.last_character_list(), wellFormed);
    // The index is tested before values[index] is touched. Unlike read, which keeps an empty map
    // in place of a non-map element, this refuses such an element and logs a warning.
    if (!wellFormed || index >= values.size() || values[index].type() != engine::Value::Type::Map) {
        engine::Log::warning("gacha", "summon " + std::to_string(row.gacha_id()) + " has no readable result " +
                                          std::to_string(index) + " in its last draw");
        return std::nullopt;
    }
    return values[index].asValueMap();
}

int GachaResultList::intOf(const engine::ValueMap& result, const std::string& key) {
    auto it = result.find(key);
    if (it == result.end()) return 0;
    // Only scalar types are converted, so a map, a list or a null in the place of a number reads
    // as 0, the same as a missing key.
    switch (it->second.type()) {
        case engine::Value::Type::Int:
        case engine::Value::Type::Byte:
        case engine::Value::Type::Float:
        case engine::Value::Type::Double:
        case engine::Value::Type::Bool:
        case engine::Value::Type::String:
            return it->second.asInt();
        default:
            return 0;
    }
}

std::string GachaResultList::charaPath(const char* format, int characterId) {
    // Longer paths would be cut at 95 characters, so formats have to stay short.
    char path[96];
    std::snprintf(path, sizeof path, format, characterId);
    return path;
}

void GachaResultList::openMainScreen() {
    SceneBase::replaceScene(GachaMainScene::createScene(false), kTransitionAnimationLoading);
}
