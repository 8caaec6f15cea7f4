/*
 * Gives SceneFactory a maker for each of the room's screens: a name, a function that turns
 * SceneArgs into a scene and, where there are arguments, the list of their names. Makers with
 * arguments read them through the small helpers first and return null instead of a scene when one
 * is missing or malformed. Two callbacks are set along the way, the avatar icons' sell selection
 * and the evolution's material picker, through which those classes reach the room.
 */
#include "room/RoomScreens.h"

#include <cctype>
#include <string>
#include <vector>

#include "character/EvolutionScene.h"
#include "core/SceneFactory.h"
#include "data/ini/ItemUtils.h"
#include "lib/StrUtils.h"
#include "data/user/UserAvatar.h"
#include "room/AvatarDetailScene.h"
#include "room/AvatarListEquipmentScene.h"
#include "room/AvatarListScene.h"
#include "room/AvatarSellManager.h"
#include "room/AvatarSellScene.h"
#include "room/ChaosWordListScene.h"
#include "room/EsotericDetailScene.h"
#include "room/EsotericListScene.h"
#include "room/EsotericScene.h"
#include "room/ItemDetailScene.h"
#include "room/MainCharacterEquipmentScene.h"
#include "room/MainCharacterStatusScene.h"
#include "room/MaterialDetailScene.h"
#include "room/MaterialListScene.h"
#include "room/MaterialSellListScene.h"
#include "room/RoomScreenNames.h"
#include "room/SewingAvatarListScene.h"
#include "room/UseItemListScene.h"
#include "room/WarehouseScene.h"
#include "ui/AvatarIcon.h"
#include "popup/NoticeScreens.h"

namespace {

// A whole-number argument that must be there.
bool required(const SceneArgs& args, const char* name, int& value) {
    // The result of readInt is not enough by itself: it can be true with `given` still false,
    // which avatarDetail relies on for an optional argument. Asking for both turns an absent
    // argument into a failure.
    bool given = false;
    return SceneFactory::readInt(args, name, value, given) && given;
}

// A list of whole numbers: one number, or numbers joined by ","; false for anything else.
bool readIds(const SceneArgs& args, const char* name, std::vector<int>& ids) {
    // Numbers are appended as they are read, so a failure part-way leaves the earlier ones behind:
    // "12,x" returns false with 12 already in `ids`. Start with an empty list and drop it on
    // false, as materialPicker does.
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
        // Nine digits at most keep std::stoi within int: 999999999 fits, while 9999999999 would
        // make it throw. A sign fails the digit test below, so the text "-5" is refused although
        // an Int value of -5 is taken above.
        if (field.empty() || field.size() > 9) return false;
        for (char c : field) {
            // std::isdigit is undefined for negative values other than EOF, and a plain char may
            // hold one for a non-ASCII byte, hence the cast.
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        ids.push_back(std::stoi(field));
    }
    return true;
}

engine::Scene* materialPicker(const SceneArgs& args) {
    std::vector<int> ids;
    if (!readIds(args, "ids", ids)) return nullptr;
    // The empty second argument leaves this picker without a callback for the chosen material,
    // unlike the evolution's.
    return MaterialListScene::createScene(MaterialListScene::kShowModePicker, {}, ids);
}

// ---- the avatars and sewing ----

// The "warehouse" flag of the avatar box and sale: false when it is not given.
bool readFlag(const SceneArgs& args, const char* name, bool& flag) {
    // The result tells whether the argument is acceptable, not what it says; the value goes to
    // `flag`. An absent argument leaves `flag` untouched, so the default is whatever the caller
    // set before. A whole number must be 0 or 1: 1 sets true, 2 returns false and the maker then
    // gives null.
    auto it = args.find(name);
    if (it == args.end()) return true;
    using Type = engine::Value::Type;
    if (it->second.type() == Type::Bool) {
        flag = it->second.asBool();
        return true;
    }
    int value = 0;
    bool given = false;
    if (!SceneFactory::readInt(args, name, value, given) || (value != 0 && value != 1)) return false;
    flag = value != 0;
    return true;
}

// "avatar_id" goes before "uid": with both given the uid is not looked at, and a malformed
// "avatar_id" ends in null rather than falling back to it.
engine::Scene* avatarDetail(const SceneArgs& args) {
    int id = 0;
    bool given = false;
    if (!SceneFactory::readInt(args, "avatar_id", id, given)) return nullptr;
    // A master avatar, as the rewards and records show one.
    if (given) return AvatarDetailScene::createSceneFromResultScene(id);
    if (!required(args, "uid", id)) return nullptr;
    const UserAvatarValueEx* row = UserAvatar::getOrCreate()->getValueFromPrimaryKey(id);
    // The row counts as found only when it carries the uid asked for. The separate test for 0 is
    // needed because 0 means no avatar, and a row whose u_id is 0 would match it.
    return row->u_id() == id && id != 0 ? AvatarDetailScene::createScene(*row) : nullptr;
}

void installAvatarScreens() {
    // The manager is fetched at each call instead of being captured, so the lambda holds no
    // pointer to it between calls.
    AvatarIcon::setSellSelection([](int uId) { return AvatarSellManager::getOrCreate()->getSelectIndex(uId); });
    SceneFactory::setMaker(NoticeScreens::kAvatarList, [](const SceneArgs& args) -> engine::Scene* {
        bool fromWarehouse = false;
        return readFlag(args, "warehouse", fromWarehouse) ? AvatarListScene::createScene(fromWarehouse) : nullptr;
    }, {"warehouse"});
    SceneFactory::setMaker(NoticeScreens::kAvatarDetail, avatarDetail, {"uid", "avatar_id"});
    SceneFactory::setMaker(NoticeScreens::kAvatarWear, [](const SceneArgs& args) -> engine::Scene* {
        int kind = 0;
        // The range is tested while `kind` is still an int, so the cast below only sees values
        // from kAvatarKindWeapon to kAvatarKindOther, both included.
        if (!required(args, "kind", kind) || kind < PHPDefine::kAvatarKindWeapon || kind > PHPDefine::kAvatarKindOther) {
            return nullptr;
        }
        return AvatarListEquipmentScene::createScene(static_cast<PHPDefine::AvatarKind>(kind));
    }, {"kind"});
    SceneFactory::setMaker(NoticeScreens::kAvatarSell, [](const SceneArgs& args) -> engine::Scene* {
        bool fromWarehouse = false;
        return readFlag(args, "warehouse", fromWarehouse) ? AvatarSellScene::createScene(fromWarehouse) : nullptr;
    }, {"warehouse"});
    SceneFactory::setMaker(NoticeScreens::kSewing, SceneBase::maker<SewingAvatarListScene>());
}

}  // namespace

// A name can be turned into a screen only once its maker is set, so this has to run before the
// first of these screens is opened by name.
void installRoomScreens() {
    installAvatarScreens();
    SceneFactory::setMaker(RoomScreenNames::kWarehouse, SceneBase::maker<WarehouseScene>());
    // Uses createScene with its defaults; the same function makes the pickers when it gets a mode,
    // a callback and ids.
    SceneFactory::setMaker(RoomScreenNames::kMaterialList,
                           [](const SceneArgs&) { return MaterialListScene::createScene(); });
    SceneFactory::setMaker("material-picker", materialPicker, {"ids"});
    SceneFactory::setMaker(RoomScreenNames::kMaterialSell, SceneBase::maker<MaterialSellListScene>());
    SceneFactory::setMaker(RoomScreenNames::kItemList, SceneBase::maker<UseItemListScene>());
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
        // `chosen` came in by value, so it can be moved on without touching the caller's function.
        return MaterialListScene::createScene(MaterialListScene::kShowModePicker, std::move(chosen), materialIds);
    });

    // The main character: status points, worn avatars, esoteric skills and chaos words.
    SceneFactory::setMaker(MainCharacterStatusScene::kScreenName,
                           SceneBase::maker<MainCharacterStatusScene>());
    SceneFactory::setMaker(MainCharacterEquipmentScene::kScreenName,
                           SceneBase::maker<MainCharacterEquipmentScene>());
    SceneFactory::setMaker(EsotericScene::kScreenName, SceneBase::maker<EsotericScene>());
    SceneFactory::setMaker(EsotericListScene::kScreenName, SceneBase::maker<EsotericListScene>());
    // Any id: one the tables lack shows their empty rows with the set button off.
    SceneFactory::setMaker(EsotericDetailScene::kScreenName, [](const SceneArgs& args) -> engine::Scene* {
        int esotericId = 0;
        return required(args, "id", esotericId) ? EsotericDetailScene::createScene(esotericId) : nullptr;
    }, {"id"});
    SceneFactory::setMaker(ChaosWordListScene::kScreenName, SceneBase::maker<ChaosWordListScene>());
}
