/*
 * Answers questions about a reward string by splitting it into kind, id and count and then
 * switching on the kind. The overloads taking a string go through readFields and pass the numbers
 * on to the overloads taking a kind, so a new kind has to be added to the switches rather than to
 * the string versions. Names come from the master tables and ownership from the player's books,
 * both reached through shared instances. The last two functions work on larger inputs: one spreads
 * a server reply over the player's tables, the other fills a layout cell from a stage's quests.
 */
#include "data/ini/ItemUtils.h"

#include "core/SceneBase.h"
#include "data/master/AvatarMaster.h"
#include "data/master/BookCompMaster.h"
#include "data/master/BookMaster.h"
#include "data/master/BookWitchMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/RarabuMaster.h"
#include "data/master/StageMasterValueEx.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarBook.h"
#include "data/user/UserCard.h"
#include "data/user/UserCardBook.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserData.h"
#include "data/user/UserDegree.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEquipmentBook.h"
#include "data/user/UserItem.h"
#include "data/user/UserItemBook.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserMaterialBook.h"
#include "engine/Sprite.h"
#include "lib/StrUtils.h"
#include "ui/AvatarCharaView.h"
#include "ui/AvatarIcon.h"
#include "ui/CSLoaderEx.h"
#include "ui/CardIcon.h"
#include "ui/CharaIconSprite.h"
#include "ui/CharaView.h"
#include "ui/EquipIcon.h"
#include "ui/MaterialIcon.h"
#include "ui/SystemUtils.h"
#include "ui/UseItemIcon.h"

namespace {

using Kind = PHPDefine::ItemUtilKind;

// The picture the kinds without one of their own show.
std::string placeholderIconPath() { return AvatarIcon::makeImagePath(1); }

// Fetches the record and tests its id, so a record with id 0 counts as not owned. The result is
// dereferenced unchecked, which relies on the book returning a record object for an absent id too.
template <class Book>
bool bookRecords(int id) {
    return Book::getOrCreate()->getValueFromPrimaryKey(id)->getId() != 0;
}

// Looks only for the key in the book's table. Unlike bookRecords it does not read the row, so a
// row counts whatever id it holds.
template <class Book>
bool bookHasRow(int id) {
    return Book::getOrCreate()->getValue().count(id) != 0;
}

// Works for any master whose rows have a name(). The row is dereferenced unchecked, so the lookup
// must return one for an unknown id as well.
template <class Master>
std::string nameIn(int id) {
    return Master::getOrCreate()->getValueFromPrimaryKey(id)->name();
}

}  // namespace

// Needs at least kind and id; the third field is optional and further ones are ignored. For
// example "4:120" gives kind 4, id 120, count 0, and "4:120:3" gives count 3. On failure out is
// left as it was.
bool ItemUtils::readFields(const std::string& format, Fields& out) {
    // Has to start empty, because the conversion appends and the fields are then read by position.
    std::vector<int> fields;
    convertFormatFromStringToVector(fields, format);
    if (fields.size() < kFormatSize) return false;
    out.kind = fields[0];
    out.id = fields[1];
    // More than kFormatSize fields means that index 2 exists; without this test a two-field string
    // would read past the end.
    out.count = fields.size() > kFormatSize ? fields[2] : 0;
    return true;
}

void ItemUtils::convertFormatFromStringToVector(std::vector<int>& out, const std::string& format) {
    SystemUtils::convertStringToVectorInt(out, format, kFormatSeparator);
}

// ---- pictures ----

std::string ItemUtils::createIconPath(Kind kind, int id) {
    // There is no default label, so an unknown kind, such as one cast from an int field, leaves
    // the switch and gets the empty path.
    switch (kind) {
        case PHPDefine::kItemUtilKindGold: return "image/item/gold/icon.png";
        case PHPDefine::kItemUtilKindStone: return "image/item/stone/icon.png";
        case PHPDefine::kItemUtilKindRing: return "image/item/ring/icon.png";
        case PHPDefine::kItemUtilKindFriendPoint: return "image/item/friend/icon.png";
        case PHPDefine::kItemUtilKindCharacter: return CharaIconSprite::makeImagePath(id);
        case PHPDefine::kItemUtilKindEquipment:
            // Equipment pictures are asked of the master table, while the other kinds with an id
            // of their own build the path in their icon class.
            return EquipmentMaster::getOrCreate()->getImagePath(id, EquipmentMaster::kImageTypeIcon);
        case PHPDefine::kItemUtilKindMaterial: return MaterialIcon::makeImagePath(id);
        case PHPDefine::kItemUtilKindItem: return UseItemIcon::makeImagePath(id);
        case PHPDefine::kItemUtilKindAvatar: return AvatarIcon::makeImagePath(id);
        case PHPDefine::kItemUtilKindCard: return CardIcon::makeImagePath(id);
        case PHPDefine::kItemUtilKindEventPoint:
        case PHPDefine::kItemUtilKindDegree:
        // The id plays no part here: all things of these three kinds share one picture.
        case PHPDefine::kItemUtilKindRarabu: return placeholderIconPath();
        case PHPDefine::kItemUtilKindBookComp: return "image/item/book/icon.png";
        case PHPDefine::kItemUtilKindBookWitch: return "image/item/book_witch/icon.png";
    }
    return "";
}

std::string ItemUtils::createIconPath(const std::string& format) {
    Fields fields;
    // The fields are plain ints, so this picks the int overload, which casts to the kind. The
    // other string versions work the same way.
    return readFields(format, fields) ? createIconPath(fields.kind, fields.id) : "";
}

engine::Node* ItemUtils::createIcon(Kind kind, int id) {
    switch (kind) {
        case PHPDefine::kItemUtilKindCharacter: return CharaIconSprite::create(id, false, 0);
        case PHPDefine::kItemUtilKindEquipment: return EquipIcon::create(id, false, 0);
        case PHPDefine::kItemUtilKindMaterial: return MaterialIcon::create(id);
        case PHPDefine::kItemUtilKindItem: return UseItemIcon::create(id);
        case PHPDefine::kItemUtilKindAvatar: return AvatarIcon::create(id, false, 0);
        case PHPDefine::kItemUtilKindCard: return CardIcon::create(id);
        // Currencies, event points, degrees and the book kinds have no widget class, so the path
        // function chooses their picture and a bare sprite shows it.
        default: return engine::Sprite::create(createIconPath(kind, id));
    }
}

engine::Node* ItemUtils::createIcon(const std::string& format) {
    Fields fields;
    // Callers must be ready for null, which is the answer to a string of fewer than two fields.
    return readFields(format, fields) ? createIcon(fields.kind, fields.id) : nullptr;
}

std::string ItemUtils::makeMiniIconPath(Kind kind, int id) {
    std::string name;
    switch (kind) {
        case PHPDefine::kItemUtilKindGold: name = "gold"; break;
        case PHPDefine::kItemUtilKindStone: name = "stone"; break;
        case PHPDefine::kItemUtilKindRing: name = "ring"; break;
        case PHPDefine::kItemUtilKindFriendPoint: name = "friend"; break;
        case PHPDefine::kItemUtilKindCharacter: name = "character"; break;
        case PHPDefine::kItemUtilKindEquipment: name = "equipment"; break;
        case PHPDefine::kItemUtilKindMaterial: name = "material"; break;
        // Items are the one kind whose mini picture differs by id: id 12 gives
        // "image/item/mini/item12.png", whereas all cards share "card.png".
        case PHPDefine::kItemUtilKindItem: name = "item" + std::to_string(id); break;
        case PHPDefine::kItemUtilKindAvatar: name = "avatar"; break;
        case PHPDefine::kItemUtilKindCard: name = "card"; break;
        case PHPDefine::kItemUtilKindBookWitch: name = "book_witch"; break;
        case PHPDefine::kItemUtilKindEventPoint:
        case PHPDefine::kItemUtilKindDegree:
        case PHPDefine::kItemUtilKindRarabu:
        // These kinds share a picture named "unknown", so their path is still a complete one.
        case PHPDefine::kItemUtilKindBookComp: name = "unknown"; break;
    }
    return "image/item/mini/" + name + ".png";
}

std::string ItemUtils::makeMiniIconPath(const std::string& format) {
    Fields fields;
    return readFields(format, fields) ? makeMiniIconPath(fields.kind, fields.id) : "";
}

// ---- names and counts ----

std::string ItemUtils::getName(Kind kind, int id) {
    switch (kind) {
        case PHPDefine::kItemUtilKindGold: return "ゴールド";
        case PHPDefine::kItemUtilKindStone: return "ruz";
        case PHPDefine::kItemUtilKindEventPoint: return "FIXME: イベントポイント";
        case PHPDefine::kItemUtilKindRing: return "ダークリング";
        case PHPDefine::kItemUtilKindFriendPoint: return "同盟国コイン";
        case PHPDefine::kItemUtilKindCharacter: return nameIn<CharacterMaster>(id);
        case PHPDefine::kItemUtilKindEquipment: return nameIn<EquipmentMaster>(id);
        case PHPDefine::kItemUtilKindMaterial: return nameIn<MaterialMaster>(id);
        case PHPDefine::kItemUtilKindItem: return nameIn<ItemMaster>(id);
        case PHPDefine::kItemUtilKindAvatar: return nameIn<AvatarMaster>(id);
        case PHPDefine::kItemUtilKindCard: return nameIn<CardMaster>(id);
        case PHPDefine::kItemUtilKindDegree: return nameIn<DegreeMaster>(id);
        case PHPDefine::kItemUtilKindRarabu:
            // Such a row is named after its book, so this takes two lookups: the id finds the row,
            // and the row's book_id finds the name in BookMaster.
            return nameIn<BookMaster>(RarabuMaster::getOrCreate()->getValueFromPrimaryKey(id)->book_id());
        case PHPDefine::kItemUtilKindBookComp: return nameIn<BookCompMaster>(id);
        case PHPDefine::kItemUtilKindBookWitch:
            // Resolved in two steps as well, through the row's book_id; the id itself is not a
            // BookMaster key.
            return nameIn<BookMaster>(BookWitchMaster::getOrCreate()->getValueFromPrimaryKey(id)->book_id());
    }
    return "";
}

std::string ItemUtils::GetName(const std::string& format) {
    Fields fields;
    return readFields(format, fields) ? getName(fields.kind, fields.id) : "";
}

// The second field changes meaning with the kind. For gold it is the amount, so second 5000 gives
// 5000; for a material it is the id, so second 12 and third 3 give 3.
int ItemUtils::getNum(Kind kind, int second, int third) {
    switch (kind) {
        case PHPDefine::kItemUtilKindGold:
        case PHPDefine::kItemUtilKindStone:
        case PHPDefine::kItemUtilKindRing:
        case PHPDefine::kItemUtilKindFriendPoint: return second;
        case PHPDefine::kItemUtilKindEventPoint:
        case PHPDefine::kItemUtilKindMaterial:
        case PHPDefine::kItemUtilKindItem:
        // A stack written without a third field arrives here with 0, because readFields fills the
        // count in that way.
        case PHPDefine::kItemUtilKindCard: return third;
        case PHPDefine::kItemUtilKindCharacter:
        case PHPDefine::kItemUtilKindEquipment:
        case PHPDefine::kItemUtilKindAvatar:
        case PHPDefine::kItemUtilKindDegree:
        case PHPDefine::kItemUtilKindRarabu:
        case PHPDefine::kItemUtilKindBookComp:
        // Fixed at one, even if the string carries a third field.
        case PHPDefine::kItemUtilKindBookWitch: return 1;
    }
    // An unknown kind counts as 0, which also makes it differ from the single things above.
    return 0;
}

int ItemUtils::GetNum(const std::string& format) {
    Fields fields;
    // The id is passed as the second field, since for currencies that position holds the amount.
    return readFields(format, fields) ? getNum(fields.kind, fields.id, fields.count) : 0;
}

std::string ItemUtils::getUnitName(Kind kind) {
    switch (kind) {
        case PHPDefine::kItemUtilKindGold:
        case PHPDefine::kItemUtilKindFriendPoint:
        case PHPDefine::kItemUtilKindCard: return "枚";
        case PHPDefine::kItemUtilKindCharacter: return "体";
        case PHPDefine::kItemUtilKindEventPoint:
        // No counter word, so a number followed by this result stands bare.
        case PHPDefine::kItemUtilKindDegree: return "";
        case PHPDefine::kItemUtilKindRarabu:
        case PHPDefine::kItemUtilKindBookComp:
        case PHPDefine::kItemUtilKindBookWitch: return "冊";
        // Takes in stones, rings, materials, items, equipment and avatars as well as unknown
        // kinds.
        default: return "個";
    }
}

std::string ItemUtils::getUnitName(const std::string& format) {
    Fields fields;
    // An unusable string gives an empty word, while a readable one with an unknown kind gives the
    // default counter.
    return readFields(format, fields) ? getUnitName(fields.kind) : "";
}

std::string ItemUtils::GetNameWithNum(const std::string& format) {
    Fields fields;
    if (!readFields(format, fields)) return "";
    const std::string name = getName(fields.kind, fields.id);
    // Separates kinds that can come in numbers from single things. It has to agree with getNum: a
    // kind for which getNum gives a real amount belongs in the upper group, or its amount is not
    // shown.
    switch (fields.kind) {
        case PHPDefine::kItemUtilKindGold:
        case PHPDefine::kItemUtilKindStone:
        case PHPDefine::kItemUtilKindRing:
        case PHPDefine::kItemUtilKindFriendPoint:
        case PHPDefine::kItemUtilKindEventPoint:
        case PHPDefine::kItemUtilKindMaterial:
        case PHPDefine::kItemUtilKindItem:
        case PHPDefine::kItemUtilKindCard: break;
        default: return name;
    }
    const int num = getNum(fields.kind, fields.id, fields.count);
    // Drops the number for a zero or negative amount, such as a material string that has no third
    // field.
    if (num <= 0) return name;
    // numberFormat groups the digits. A card with count 3 ends in " 3枚"; an event point ends in
    // the number alone, as its unit is empty.
    return name + " " + qfn::StrUtils::numberFormat(num) + getUnitName(fields.kind);
}

// Builds a new icon node on each call, so code that needs just the name or the path does less work
// by calling getName or createIconPath.
ItemUtils::SimpleLayoutData ItemUtils::createSimpleLayoutData(Kind kind, int id) {
    return {createIcon(kind, id), getName(kind, id), createIconPath(kind, id)};
}

ItemUtils::SimpleLayoutData ItemUtils::createSimpleLayoutData(const std::string& format) {
    Fields fields;
    // The empty record has a null icon and two empty texts, so test the icon before adding it to a
    // parent.
    return readFields(format, fields) ? createSimpleLayoutData(fields.kind, fields.id) : SimpleLayoutData{};
}

std::vector<ItemUtils::SimpleLayoutData> ItemUtils::createSimpleLayoutDataVerMulti(const std::string& list) {
    std::vector<SimpleLayoutData> out;
    // An unusable entry still adds an empty record, which keeps result i matched to entry i of the
    // split list.
    for (const std::string& entry : qfn::StrUtils::split(list, kListSeparator)) out.push_back(createSimpleLayoutData(entry));
    return out;
}

// ---- ownership ----

bool ItemUtils::isItemGet(Kind kind, int id) {
    switch (kind) {
        case PHPDefine::kItemUtilKindCharacter: return bookRecords<UserCharacterBook>(id);
        case PHPDefine::kItemUtilKindEquipment: return bookRecords<UserEquipmentBook>(id);
        case PHPDefine::kItemUtilKindMaterial: return bookRecords<UserMaterialBook>(id);
        case PHPDefine::kItemUtilKindItem: return bookRecords<UserItemBook>(id);
        case PHPDefine::kItemUtilKindAvatar: return bookRecords<UserAvatarBook>(id);
        case PHPDefine::kItemUtilKindCard: return bookRecords<UserCardBook>(id);
        // Currencies and the remaining kinds have no book here, so false means "not recorded" and
        // not "the player has none".
        default: return false;
    }
}

// Not the opposite of isItemGet: for gold both answer false, and this one tests for the row where
// the other tests the id inside it.
bool ItemUtils::isNew(const std::string& format) {
    Fields fields;
    if (!readFields(format, fields)) return false;
    switch (static_cast<Kind>(fields.kind)) {
        case PHPDefine::kItemUtilKindCharacter: return !bookHasRow<UserCharacterBook>(fields.id);
        case PHPDefine::kItemUtilKindEquipment: return !bookHasRow<UserEquipmentBook>(fields.id);
        case PHPDefine::kItemUtilKindMaterial: return !bookHasRow<UserMaterialBook>(fields.id);
        case PHPDefine::kItemUtilKindItem: return !bookHasRow<UserItemBook>(fields.id);
        case PHPDefine::kItemUtilKindAvatar: return !bookHasRow<UserAvatarBook>(fields.id);
        case PHPDefine::kItemUtilKindCard: return !bookHasRow<UserCardBook>(fields.id);
        // Kinds without a book are never shown as new, and neither is an unusable string.
        default: return false;
    }
}

bool ItemUtils::pushDetailScene(const std::string& format) {
    Fields fields;
    if (!readFields(format, fields)) return false;
    // Both pointers are set together in each case, and the default returns before they are used,
    // so they are not null at the push.
    const char* screen = nullptr;
    const char* argument = nullptr;
    switch (static_cast<Kind>(fields.kind)) {
        case PHPDefine::kItemUtilKindCharacter: screen = kCharacterDetailScreen; argument = "character_id"; break;
        case PHPDefine::kItemUtilKindEquipment: screen = kEquipmentDetailScreen; argument = "equipment_id"; break;
        case PHPDefine::kItemUtilKindMaterial: screen = kMaterialDetailScreen; argument = "material_id"; break;
        case PHPDefine::kItemUtilKindItem: screen = kItemDetailScreen; argument = "item_id"; break;
        case PHPDefine::kItemUtilKindAvatar: screen = kAvatarDetailScreen; argument = "avatar_id"; break;
        case PHPDefine::kItemUtilKindCard: screen = kCardDetailScreen; argument = "card_id"; break;
        default: return false;
    }
    // The screen gets a single argument, the id, under the name chosen with the screen; a name
    // that differs from what the screen reads would leave it without its id.
    const bool pushed = SceneBase::pushSwitchScene(screen, {{argument, engine::Value(fields.id)}},
                                                   kTransitionAnimationLoading);
    // Only the avatar and card screens report their push; the caller of the others goes on as if
    // nothing had been opened.
    return pushed && (fields.kind == PHPDefine::kItemUtilKindAvatar || fields.kind == PHPDefine::kItemUtilKindCard);
}

// ---- grants ----

void ItemUtils::itemFormatResponse(const engine::ValueMap& reply) {
    // Each table gets the whole reply and the name of the member that concerns it, so nothing is
    // picked apart here.
    UserCharacter::getOrCreate()->setValue(reply, "character");
    UserItem::getInstance()->setValue(reply, "item");
    UserMaterial::getInstance()->setValue(reply, "material");
    UserEquipment::getOrCreate()->setValue(reply, "equipment");
    UserCard::getInstance()->setValue(reply, "card");
    UserDegree::getOrCreate()->setValue(reply, "degree");
    UserAvatar::getOrCreate()->setValue(reply, "avatar");
    // The balances sit side by side in one record. The reply's member names differ from the
    // setters' names, as with "point" for setRealMoneyPoint, so change either with care.
    UserData* record = UserData::getInstance();
    record->setGameMoney(reply, "game_money");
    record->setRealMoneyPoint(reply, "point");
    record->setRing(reply, "ring_num");
    record->setFriendPoint(reply, "friend_point");
}

// ---- the clear-reward table ----

void ItemUtils::setClearRewardLayout(CSLoaderEx* loader, const StageMasterValueEx& stage,
                                     const std::string& iconNodeName, const std::string& nameLabelName,
                                     const std::string& commentLabelName) {
    // Without a loader there is no cell to fill. The check comes before any view or icon is
    // created.
    if (!loader) return;
    std::string rewards;
    const QuestMaster* quests = QuestMaster::getOrCreate();
    for (int questId : stage.questIds()) {
        const std::string& reward = quests->getValueFromPrimaryKey(questId)->clear_reward();
        // Overwriting on each non-empty text keeps the last one: quests with "a", "b" and "" leave
        // "b". If no quest has a reward, the text stays empty.
        if (!reward.empty()) rewards = reward;
    }
    // A cell has room for one reward, so of a list "a,b" only "a" is shown. Calling front() relies
    // on split returning at least one piece, even for an empty text.
    const std::string entry = qfn::StrUtils::split(rewards, kListSeparator).front();
    std::vector<int> fields;
    convertFormatFromStringToVector(fields, entry);
    // Read directly and not through readFields, so short entries need defaults. No fields gives
    // kind -1, which neither special case below matches, and the plain branch handles it.
    const int kind = fields.empty() ? -1 : fields[0];
    const int id = fields.size() > 1 ? fields[1] : 0;
    engine::Node* iconNode = loader->searchChild(iconNodeName);
    std::string name;
    if (kind == PHPDefine::kItemUtilKindCharacter) {
        name = createSimpleLayoutData(entry).name;
        if (CharaView* view = CharaView::create(id, 0, false)) {
            // The view is attached only when the layout has the node, but the name is still
            // written below without it.
            if (iconNode) iconNode->addChild(view);
            view->GotoAndPlayMovie("wait");
        }
    } else if (kind == PHPDefine::kItemUtilKindAvatar) {
        const AvatarMaster* avatars = AvatarMaster::getOrCreate();
        const AvatarMasterValueEx* avatar = avatars->getValueFromPrimaryKey(id);
        // The label takes the name of the whole set, not that of the single part the reward's id
        // points to, which is what getName would give.
        name = avatar->set_name();
        // Indexed by part kind, 0 to 3. A slot left at 0 means that the set has no part of that
        // kind.
        int slots[4] = {};
        for (int partId : avatars->getSetAvatarIds(avatar->set_id())) {
            // The return below leaves the whole function, so for such a set the name and comment
            // labels keep their old text too.
            const int partKind = avatars->getValueFromPrimaryKey(partId)->kind();
            // A set holding a part of no slot is not drawn at all.
            if (partKind == -1 || partKind == 4) return;
            // The range test guards the array: a kind such as 5 is skipped and the rest of the set
            // still drawn. If two parts share a kind, the later one wins.
            if (partKind >= 0 && partKind < 4) slots[partKind] = partId;
        }
        // The slots are passed in order of part kind, so the order of these arguments must match
        // the indexes filled above.
        if (AvatarCharaView* view = AvatarCharaView::create(slots[0], slots[1], slots[2], slots[3])) {
            if (iconNode) iconNode->addChild(view);
            view->GotoAndPlayMovie("wait");
        }
    } else {
        SimpleLayoutData layout = createSimpleLayoutData(entry);
        name = layout.name;
        // The icon is null when the entry was unusable, and the node may be missing from the
        // layout, so both are tested.
        if (layout.icon && iconNode) iconNode->addChild(layout.icon);
    }
    // An empty label name tells that the cell has no such label; the same holds for the comment.
    if (!nameLabelName.empty()) loader->setLabelString(nameLabelName, name);
    // The comment belongs to the stage and not to the reward, so it is written even when no quest
    // has a reward.
    if (!commentLabelName.empty()) loader->setLabelString(commentLabelName, stage.clear_reward_comment());
}
