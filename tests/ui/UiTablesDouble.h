#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/UiDataProvider.h"

namespace uitest {

// Table answers a test sets row by row; what it does not set reads as the empty row. Installed
// by install() until the test ends (uninstall()).
class UiTablesDouble : public UiDataProvider {
public:
    std::map<int, AvatarPart> avatars;
    std::map<int, int> cardRarities;
    std::map<int, OwnedAvatar> ownedAvatars;
    WornAvatars worn;
    std::map<int, int> equipmentRoots;
    std::map<int, CharacterLook> characters;
    std::map<int, int> questEffects;

    AvatarPart avatar(int id) const override { return at(avatars, id); }
    std::string cardIconPath(int id) const override {
        char path[64];
        std::snprintf(path, sizeof path, "image/card/card%02d/icon.png", at(cardRarities, id));
        return path;
    }
    OwnedAvatar ownedAvatar(int uId) const override { return at(ownedAvatars, uId); }
    WornAvatars wornAvatars() const override { return worn; }
    std::string equipmentImagePath(int id, int type) const override {
        const int root = at(equipmentRoots, id);
        if (root == 0) return "";
        const char* file = type == 2 ? "/weapon.png" : type == 1 ? "/icon.png" : "/detail.png";
        return "image/equipment/" + std::to_string(root) + file;
    }
    CharacterLook character(int id) const override { return at(characters, id); }
    int questStageEffect(int questId) const override { return at(questEffects, questId); }

    // Installs a fresh double and hands it back for the test to fill.
    static UiTablesDouble* install() {
        auto owned = std::make_unique<UiTablesDouble>();
        UiTablesDouble* tables = owned.get();
        UiDataProvider::install(std::move(owned));
        return tables;
    }
    static void uninstall() { UiDataProvider::install(nullptr); }

private:
    template <class V>
    static V at(const std::map<int, V>& rows, int id) {
        auto it = rows.find(id);
        return it == rows.end() ? V{} : it->second;
    }
};

}  // namespace uitest
