#pragma once

#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "engine/Value.h"

namespace engine {
class Node;
}
class CSLoaderEx;
class StageMasterValueEx;

// Everything the game knows of an item-format string, the short form in which rewards, prices
// and grants travel ("kind:id" or "kind:id:count", kinds PHPDefine::ItemUtilKind, a list joined
// by ","): its name, how many units it stands for, the counter word after the number, its icon,
// whether the player ever owned it and which detail screen shows it. It also applies the grants
// of a reply to the player's tables. No state; an unusable string (fewer than two fields) gives
// the empty answer of each question.
class ItemUtils {
public:
    static constexpr const char* kFormatSeparator = ":";
    static constexpr const char* kListSeparator = ",";
    static constexpr size_t kFormatSize = 2;

    // The detail screens of the things a reward can be, as their libraries register them; each
    // takes the thing's id under the argument named beside it.
    static constexpr const char* kCharacterDetailScreen = "chara-detail-result";  // "character_id"
    static constexpr const char* kEquipmentDetailScreen = "equip-detail-result";  // "equipment_id"
    static constexpr const char* kMaterialDetailScreen = "material-detail";       // "material_id"
    static constexpr const char* kItemDetailScreen = "item-detail";               // "item_id"
    static constexpr const char* kAvatarDetailScreen = "avatar-detail";    // "avatar_id"
    static constexpr const char* kCardDetailScreen = "card-detail";               // "card_id"

    // One reward laid out: its icon (autoreleased; null for an unusable string), name and icon path.
    struct SimpleLayoutData {
        engine::Node* icon = nullptr;
        std::string name;
        std::string iconPath;
    };

    // The fields of a string as integers (a non-numeric field reads 0), appended.
    static void convertFormatFromStringToVector(std::vector<int>& out, const std::string& format);

    // pictures
    static std::string createIconPath(PHPDefine::ItemUtilKind kind, int id);
    static std::string createIconPath(int kind, int id) { return createIconPath(static_cast<PHPDefine::ItemUtilKind>(kind), id); }
    static std::string createIconPath(const std::string& format);
    // The kind's own icon widget, or a plain sprite of the icon path for kinds without one.
    static engine::Node* createIcon(PHPDefine::ItemUtilKind kind, int id);
    static engine::Node* createIcon(int kind, int id) { return createIcon(static_cast<PHPDefine::ItemUtilKind>(kind), id); }
    static engine::Node* createIcon(const std::string& format);
    // "image/item/mini/" + the kind's mini-icon name + ".png" (an item's name carries its id).
    static std::string makeMiniIconPath(PHPDefine::ItemUtilKind kind, int id);
    static std::string makeMiniIconPath(int kind, int id) { return makeMiniIconPath(static_cast<PHPDefine::ItemUtilKind>(kind), id); }
    static std::string makeMiniIconPath(const std::string& format);

    // names and counts
    static std::string getName(PHPDefine::ItemUtilKind kind, int id);
    static std::string getName(int kind, int id) { return getName(static_cast<PHPDefine::ItemUtilKind>(kind), id); }
    static std::string GetName(const std::string& format);
    // Currencies count their second field, stacks their third (0 without one), single things 1.
    static int getNum(PHPDefine::ItemUtilKind kind, int second, int third);
    static int getNum(int kind, int second, int third) { return getNum(static_cast<PHPDefine::ItemUtilKind>(kind), second, third); }
    static int GetNum(const std::string& format);
    // The counter word shown after a count; "個" for an unknown kind.
    static std::string getUnitName(PHPDefine::ItemUtilKind kind);
    static std::string getUnitName(int kind) { return getUnitName(static_cast<PHPDefine::ItemUtilKind>(kind)); }
    static std::string getUnitName(const std::string& format);
    // A reward shown by itself, as a popup announces it: the name, then the count and its counter
    // word ("ゴールド 5,000枚"); a thing there is always one of, or a stack of none, by its name alone.
    static std::string GetNameWithNum(const std::string& format);

    static SimpleLayoutData createSimpleLayoutData(PHPDefine::ItemUtilKind kind, int id);
    static SimpleLayoutData createSimpleLayoutData(int kind, int id) {
        return createSimpleLayoutData(static_cast<PHPDefine::ItemUtilKind>(kind), id);
    }
    static SimpleLayoutData createSimpleLayoutData(const std::string& format);
    // One record per entry of a list, in order.
    static std::vector<SimpleLayoutData> createSimpleLayoutDataVerMulti(const std::string& list);

    // ownership
    // The player has ever owned the character, equipment, material, item, avatar or card.
    static bool isItemGet(PHPDefine::ItemUtilKind kind, int id);
    static bool isItemGet(int kind, int id) { return isItemGet(static_cast<PHPDefine::ItemUtilKind>(kind), id); }
    // A character, equipment, material, item, avatar or card the player's book lacks.
    static bool isNew(const std::string& format);

    // Pushes the detail screen of a character, equipment, material, item, avatar or card. True
    // only once the avatar or card screen has been pushed.
    static bool pushDetailScene(const std::string& format);

    // Applies the grants of a reply: the tables of the things it carries, then the balances.
    static void itemFormatResponse(const engine::ValueMap& reply);

    // Fills one cell of the stage clear-reward table with the reward of the stage's last quest
    // that has one: a character or an avatar set as its view, anything else as its icon, the
    // name under it and the stage's comment.
    static void setClearRewardLayout(CSLoaderEx* loader, const StageMasterValueEx& stage, const std::string& iconNodeName,
                                     const std::string& nameLabelName, const std::string& commentLabelName);

private:
    // The kind, id and count fields; false for an unusable string.
    struct Fields {
        int kind = -1;
        int id = 0;
        int count = 0;
    };
    static bool readFields(const std::string& format, Fields& out);
};
