/*
 * Turns a player map from the server into a record and draws that record into list cells and
 * profile layouts. assign checks and stores the data, and the attach methods read it, with avatar
 * ids resolved to image paths through AvatarMaster. attachProfileAsync first loads the pictures in
 * the background and then runs attachProfile from the callback of the last one. The request ids
 * and a shared alive flag tie those loads to the lifetime of the record.
 */
#include "social/FriendSceneData.h"

#include <limits>

#include "core/SceneBase.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "data/master/AvatarMaster.h"
#include "data/master/RowReader.h"
#include "ui/AvatarCharaView.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/TouchUtils.h"

namespace {

// Serves both as the shortest "avatars" list that assign accepts and as the number of entries it
// reads; further entries are ignored.
constexpr int kAvatarSlots = 4;

// The owner id's text form as an unsigned 32-bit decimal; false for anything else.
bool readOwnerId(const engine::Value& value, uint32_t& out) {
    if (value.type() == engine::Value::Type::String) {
        const std::string& text = value.asString();
        // Ten digits are enough for 4294967295 and keep std::stoull from overflowing. "4294967296"
        // passes here and fails the range test below, while "-1" fails on its sign.
        if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
        const unsigned long long number = std::stoull(text);
        if (number > std::numeric_limits<uint32_t>::max()) return false;
        out = static_cast<uint32_t>(number);
        return true;
    }
    if (!value.isNumber()) return false;
    const int64_t number = value.asInt64();
    if (number < 0 || number > std::numeric_limits<uint32_t>::max()) return false;
    out = static_cast<uint32_t>(number);
    return true;
}

// Looks the screen up at the moment of the call; null when no scene runs or when the tagged child
// is missing or not a SceneBase.
SceneBase* runningScreen() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    return scene ? dynamic_cast<SceneBase*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
}

}  // namespace

// The list is built once and shared by later calls. assign tests these keys for presence only, and
// checks the types of the owner id and the two lists separately.
const std::vector<const char*>& FriendSceneData::requiredKeys() {
    static const std::vector<const char*> keys = {"owner_id", "name",    "degree",     "login",  "friend_lv",
                                                  "lv",       "is_lock", "word", "characters", "avatars"};
    return keys;
}

// The flag is cleared before the loads are cancelled. The load callback holds its own reference to
// the flag, so it can still read it after the record is gone and return without touching a member.
FriendSceneData::~FriendSceneData() {
    *loads_.alive = false;
    cancelLoads();
}

// Emptying the id list makes a second call do nothing, and a record that never loaded anything
// doesn't reach for the texture cache.
void FriendSceneData::cancelLoads() {
    if (loads_.ids.empty()) return;
    engine::TextureCache& cache = engine::TextureCache::shared();
    for (engine::TextureCache::RequestId id : loads_.ids) cache.cancelBackgroundLoad(id);
    loads_.ids.clear();
}

bool FriendSceneData::assign(const engine::Value& player) {
    if (player.type() != engine::Value::Type::Map) return false;
    const engine::ValueMap& map = player.asValueMap();
    for (const char* key : requiredKeys()) {
        if (map.find(key) == map.end()) return false;
    }
    uint32_t ownerId = 0;
    if (!readOwnerId(map.at("owner_id"), ownerId)) return false;

    const engine::Value& characters = map.at("characters");
    const engine::Value& avatars = map.at("avatars");
    if (characters.type() != engine::Value::Type::Vector || avatars.type() != engine::Value::Type::Vector) return false;
    const engine::ValueVector& avatarList = avatars.asValueVector();
    if (avatarList.size() < kAvatarSlots) return false;
    // The rows are gathered in a local first, so a bad row in the middle of the list returns false
    // while the fields still hold the previous player.
    std::vector<engine::ValueMap> rows;
    for (const engine::Value& row : characters.asValueVector()) {
        if (row.type() != engine::Value::Type::Map) return false;
        rows.push_back(row.asValueMap());
    }

    const RowReader reader(map);
    // All checks that can return false lie above this point; from here on the fields are
    // overwritten.
    ownerId_ = ownerId;
    name_ = reader.getString("name");
    degree_ = reader.getString("degree");
    login_ = reader.getString("login");
    friendLv_ = reader.getInt("friend_lv");
    lv_ = reader.getInt("lv");
    lock_ = reader.getBool("is_lock");
    word_ = reader.getString("word");
    characters_.clear();
    // The characters are built before the rows are moved away. Both vectors keep the same order,
    // and attachProfile relies on it when it uses one index for a character and its row.
    for (const engine::ValueMap& row : rows) characters_.emplace_back(row);
    characterRows_ = std::move(rows);
    avatars_.clear();
    // The position in the list is the avatar kind: entry 0 is stored under the kind with value 0,
    // and so on.
    for (int kind = 0; kind < kAvatarSlots; ++kind) {
        avatars_[static_cast<PHPDefine::AvatarKind>(kind)] = avatarList[static_cast<size_t>(kind)].asInt();
    }
    return true;
}

int FriendSceneData::getAvatarId(PHPDefine::AvatarKind kind) const {
    // The map is empty until assign has succeeded, so a fresh record reports 0 for any kind.
    auto it = avatars_.find(kind);
    return it == avatars_.end() ? 0 : it->second;
}

// The file must start with a slash: set id 12 with "/acc.png" gives "image/avatar/12/acc.png". The
// result is also empty when the master has no row for the id or the row's set id isn't positive.
std::string FriendSceneData::avatarImagePath(int avatarId, const std::string& file) {
    if (avatarId <= 0) return "";
    const AvatarMasterValueEx* row = AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId);
    if (!row || row->set_id() <= 0) return "";
    return "image/avatar/" + std::to_string(row->set_id()) + file;
}

void FriendSceneData::attachCell(CSLoaderEx* cell) const {
    if (!cell) return;
    cell->setLabelString("Frame.Name.Text", name_);
    cell->setLabelString("Frame.Degree.Text", degree_);
    cell->setLabelString("Frame.Login.Text", login_);
    cell->setLabelString("Frame.FriendLv.Text", "絆Lv" + std::to_string(friendLv_));
    cell->setTextBMFontString("Frame.Lv.Num", lv_);
    if (engine::Node* lock = cell->searchChild("Frame.Lock")) lock->setVisible(lock_);

    // The loop stops at the first slot the cell lacks, so slots must be numbered from 0 without
    // gaps. With three characters and five slots, Mon0 to Mon2 are filled, Mon3 and Mon4 are
    // hidden, and the missing Mon5 ends the loop.
    for (size_t i = 0;; ++i) {
        const std::string slot = "Frame.Mon" + std::to_string(i);
        // As many slots as the cell has.
        engine::Node* sprite = cell->optionalChild(slot);
        if (!sprite) break;
        const bool used = i < characters_.size();
        sprite->setVisible(used);
        if (engine::Node* lv = cell->searchChild(slot + ".Lv")) lv->setVisible(used);
        if (!used) continue;
        cell->replaceSprite(slot, CharaIconSprite::create(characters_[i].character_id(), false, 0));
        cell->setTextBMFontString(slot + ".Lv.Num", characters_[i].lv());
    }

    engine::Node* icon = cell->searchChild("Frame.Icon");
    if (!icon) return;
    // Without this a reused cell would pile the new layers on those of its last player.
    icon->removeAllChildren();
    const int head = getAvatarId(PHPDefine::kAvatarKindHead);
    const int accessory = getAvatarId(PHPDefine::kAvatarKindOther);
    // A player without a head or body avatar still has a face and a body: the figure's own look
    // (set 0), as the main character icons draw it. A bare accessory slot draws nothing.
    auto own = [](int avatarId, const char* file) {
        // The fallback depends on the avatar id alone. Id 0 gives a path under "image/avatar/0",
        // but a positive id that the master can't resolve gives an empty path and so an empty
        // sprite.
        return avatarId > 0 ? avatarImagePath(avatarId, file) : std::string("image/avatar/0") + file;
    };
    // The layers are added to the icon in this order, with the frame last. The head avatar
    // supplies two of them, hair and head, with the body between.
    const std::string layers[] = {avatarImagePath(accessory, "/_parts_thum_acc_d.png"),
                                  avatarImagePath(accessory, "/_parts_thum_acc_u.png"),
                                  avatarImagePath(accessory, "/_parts_thum_acc.png"),
                                  own(head, "/_parts_thum_hair.png"),
                                  own(getAvatarId(PHPDefine::kAvatarKindBody), "/_parts_thum_body.png"),
                                  own(head, "/_parts_thum_head.png"),
                                  kIconFrameImage};
    for (const std::string& path : layers) {
        // A bare slot keeps its place in the stack with an empty sprite.
        engine::Sprite* sprite = path.empty() ? engine::Sprite::create() : engine::Sprite::create(path);
        if (!sprite) continue;
        sprite->setNormalizedPosition({0.5f, 0.5f});
        icon->addChild(sprite);
    }
}

// Icons and the figure are added without removing earlier children, unlike in attachCell, so a
// layout should be filled only once.
void FriendSceneData::attachProfile(CSLoaderEx* layout) const {
    if (!layout) return;
    layout->setLabelString("Frame.Degree.Text", degree_);
    layout->setLabelString("Frame.Name.Text", name_);
    layout->setLabelStringFromInt("Frame.Level.Num", lv_);
    layout->setLabelStringFromInt("Frame.FriendLv.Num", friendLv_);
    layout->setLabelString("Frame.Word.Text", word_);

    for (size_t i = 0; i < characters_.size(); ++i) {
        const std::string slot = "Frame.Mon" + std::to_string(i);
        engine::Node* holder = layout->optionalChild(slot);
        // A layout with fewer slots than the server sends shows the first ones.
        if (!holder) continue;
        CharaIconSprite* icon = CharaIconSprite::create(characters_[i].character_id(), false, 0);
        if (icon) {
            icon->setNormalizedPosition({0.5f, 0.5f});
            holder->addChild(icon);
            std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(icon, true);
            // The callback captures this copy of the row instead of the record, so a tap still
            // works after the record has been destroyed or assigned another player.
            const engine::ValueMap row = characterRows_[i];
            if (touch) {
                touch->setTouchCallbackFunc(TouchBase::ShortTouch, [row](engine::Node*) {
                    SceneBase* screen = runningScreen();
                    if (!screen) return;
                    SceneArgs args{{"character", engine::Value(row)}, {"other", engine::Value(true)}};
                    if (engine::Scene* detail = SceneFactory::createScene(kCharacterDetailScreen, args)) {
                        screen->pushSwitchScene(detail, kTransitionAnimationLoading);
                    }
                });
            }
        }
        if (engine::Node* lv = layout->searchChild(slot + ".Lv")) {
            lv->setVisible(true);
            // Lifts the level display over the icon, which was added to the slot after it.
            lv->setLocalZ(1);
        }
        layout->setTextBMFontString(slot + ".Lv.Num", characters_[i].lv());
    }

    AvatarCharaView* view = AvatarCharaView::create(0, 0, 0, 0);
    // The figure is filled and added only if both it and the stage exist; a layout without a stage
    // still shows the rest of the profile.
    if (engine::Node* stage = layout->searchChild("Frame.Avatar.Stage"); view && stage) {
        view->attachHead(getAvatarId(PHPDefine::kAvatarKindHead));
        view->attachBody(getAvatarId(PHPDefine::kAvatarKindBody));
        view->attachAccessory(getAvatarId(PHPDefine::kAvatarKindOther));
        view->attachMagicItem(getAvatarId(PHPDefine::kAvatarKindWeapon));
        view->setNormalizedPosition({0.5f, 0.75f});
        view->setLwfScale(0.3f, 0.3f);
        stage->addChild(view);
    }
}

// Drops the loads of an earlier call, collects the paths of all pictures the profile needs and
// requests them in turn. With two characters, a head and an accessory worn and the other slots
// bare, that makes 2 + 1 + 3 = 6 paths, and the sixth callback fills the layout.
void FriendSceneData::attachProfileAsync(CSLoaderEx* layout) {
    cancelLoads();
    imagePaths_.clear();
    for (const UserCharacterValueEx& character : characters_) {
        imagePaths_.push_back(CharaIconSprite::makeImagePath(character.character_id()));
    }
    const struct {
        PHPDefine::AvatarKind kind;
        const char* file;
    } avatarFiles[] = {{PHPDefine::kAvatarKindHead, "/chara_head.png"}, {PHPDefine::kAvatarKindBody, "/chara_body.png"},
                       {PHPDefine::kAvatarKindWeapon, "/weapon.png"},   {PHPDefine::kAvatarKindOther, "/acc.png"},
                       {PHPDefine::kAvatarKindOther, "/acc_u.png"},     {PHPDefine::kAvatarKindOther, "/acc_d.png"}};
    for (const auto& entry : avatarFiles) {
        const std::string path = avatarImagePath(getAvatarId(entry.kind), entry.file);
        if (!path.empty()) imagePaths_.push_back(path);
    }

    engine::Handle<CSLoaderEx> target(layout);
    // With nothing to load there would be no last request to trigger the filling, so the layout is
    // filled at once.
    if (imagePaths_.empty()) {
        attachProfile(layout);
        return;
    }
    engine::TextureCache& cache = engine::TextureCache::shared();
    for (size_t i = 0; i < imagePaths_.size(); ++i) {
        const bool last = i + 1 == imagePaths_.size();
        engine::TextureCache::LoadCallback done;
        // The cache completes in request order, so at the last one every texture is cached.
        if (last) {
            done = [this, alive = loads_.alive, target](engine::Texture*) {
                // Must come before any use of the record, because the captured this pointer is
                // valid only while the flag is true.
                if (!*alive) return;
                // These requests are finished, so their ids are forgotten and a later cancelLoads
                // doesn't try to cancel them.
                loads_.ids.clear();
                attachProfile(target.get());
            };
        }
        // The ids are kept so that the destructor or a new call can cancel the loads; requests
        // before the last get a callback that does nothing.
        loads_.ids.push_back(cache.loadInBackground(imagePaths_[i], done ? done : [](engine::Texture*) {}));
    }
}
