#include "room/RoomScreens.h"

#include <cctype>
#include <string>
#include <vector>

#include "character/EvolutionScene.h"
#include "core/SceneFactory.h"
#include "data/ini/ItemUtils.h"
#include "lib/StrUtils.h"
#include "room/ItemDetailScene.h"
#include "room/MaterialDetailScene.h"
#include "room/MaterialListScene.h"
#include "room/MaterialSellListScene.h"
#include "room/UseItemListScene.h"
#include "room/WarehouseScene.h"

namespace {

// A whole-number argument that must be there.
bool required(const SceneArgs& args, const char* name, int& value) {
    bool given = false;
    return SceneFactory::readInt(args, name, value, given) && given;
}

// A list of whole numbers: one number, or numbers joined by ","; false for anything else.
bool readIds(const SceneArgs& args, const char* name, std::vector<int>& ids) {
    auto it = args.find(name);
    if (it == args.end()) return false;
    using Type = engine::Value::Type;
    if (it->second.type() == Type::Int) {
        ids.push_back(it->second.asInt());
        return true;
    }
    if (it->second.type() == Type::Vector) {
        for (const engine::Value& id : it->second.asValueVector()) {
            if (id.type() != Type::Int) return false;
            ids.push_back(id.asInt());
        }
        return true;
    }
    if (it->second.type() != Type::String) return false;
    for (const std::string& field : qfn::StrUtils::split(it->second.asString(), ",")) {
        if (field.empty() || field.size() > 9) return false;
        for (char c : field) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        ids.push_back(std::stoi(field));
    }
    return true;
}

engine::Scene* materialPicker(const SceneArgs& args) {
    std::vector<int> ids;
    if (!readIds(args, "ids", ids)) return nullptr;
    return MaterialListScene::createScene(MaterialListScene::kShowModePicker, {}, ids);
}

}  // namespace

void installRoomScreens() {
    SceneFactory::setMaker("warehouse", [](const SceneArgs&) { return WarehouseScene::createScene(); });
    SceneFactory::setMaker("material-list", [](const SceneArgs&) { return MaterialListScene::createScene(); });
    SceneFactory::setMaker("material-picker", materialPicker, {"ids"});
    SceneFactory::setMaker("material-sell", [](const SceneArgs&) { return MaterialSellListScene::createScene(); });
    SceneFactory::setMaker("item-list", [](const SceneArgs&) { return UseItemListScene::createScene(); });
    // A detail shows what the tables have of the id, empty texts for an id they lack.
    SceneFactory::setMaker(ItemUtils::kItemDetailScreen, [](const SceneArgs& args) -> engine::Scene* {
        int itemId = 0;
        return required(args, "item_id", itemId) ? ItemDetailScene::createScene(itemId) : nullptr;
    }, {"item_id"});
    SceneFactory::setMaker(ItemUtils::kMaterialDetailScreen, [](const SceneArgs& args) -> engine::Scene* {
        int materialId = 0;
        return required(args, "material_id", materialId) ? MaterialDetailScene::createScene(materialId) : nullptr;
    }, {"material_id"});
    // The evolution's material picker, which reports the material chosen.
    EvolutionScene::setMaterialPicker([](const std::vector<int>& materialIds, std::function<void(int)> chosen) {
        return MaterialListScene::createScene(MaterialListScene::kShowModePicker, std::move(chosen), materialIds);
    });
}
