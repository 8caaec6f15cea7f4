/*
 * Builds avatar icons from image paths handed to BaseIconSprite, either one thumbnail for a single
 * part or a stack of layers showing a whole set. Icons for owned avatars also get their lock,
 * badge, equipped and changed marks from the player's data. A set icon can be drawn to a canvas
 * and written to a file. The sell selection is shared by the whole process and read while an icon
 * is being created, so it has to be set before the sell icons are made.
 */
#include "ui/AvatarIcon.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "ui/UiDataProvider.h"

namespace {
// A function-local static is constructed on first use, so it doesn't depend on the initialisation
// order of other files.
AvatarIcon::SellSelection& sellSelection() {
    static AvatarIcon::SellSelection selection;
    return selection;
}

std::string partOf(int setId, const char* part) { return "image/avatar/" + std::to_string(setId) + part; }
}  // namespace

void AvatarIcon::setSellSelection(SellSelection selection) { sellSelection() = std::move(selection); }

AvatarIcon* AvatarIcon::create(int avatarId, bool lock, int badge) {
    return engine::createObject<AvatarIcon>(avatarId, lock, badge, false, false);
}

// The marks are worked out once here, so an icon doesn't follow later changes of equipment or
// selection by itself. The badge is 0 outside sell mode or while no selection function is set.
AvatarIcon* AvatarIcon::createFromUserUniqueId(int uId, bool sellMode) {
    const UiDataProvider& data = UiDataProvider::get();
    const UiDataProvider::OwnedAvatar owned = data.ownedAvatar(uId);
    const int badge = sellMode && sellSelection() ? sellSelection()(uId) : 0;
    const int kind = data.avatar(owned.avatarId).kind;
    // Without the test for 0, an id of 0 would match an empty slot and be marked as equipped.
    const bool equipped = uId != 0 && data.wornAvatars().uidOfKind(kind) == uId;
    const bool changed = owned.avatarId != owned.baseAvatarId;
    return engine::createObject<AvatarIcon>(owned.avatarId, owned.locked, badge, equipped, changed);
}

// Allocated by hand because this icon starts through initWithSetId instead of init; autorelease
// comes only after success, and a failed icon is deleted here.
AvatarIcon* AvatarIcon::createWithSetId(int setId) {
    auto* icon = new (std::nothrow) AvatarIcon();
    if (icon && icon->initWithSetId(setId)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool AvatarIcon::init(int avatarId, bool lock, int badge, bool equipped, bool changed) {
    if (!BaseIconSprite::init({{makeImagePath(avatarId)}, kIconSize, lock, badge}, false)) return false;
    if (equipped) addImage(kEquippedImage, {0.5f, 0.5f}, {kIconSize.width * 0.5f, kIconSize.height * 0.9f});
    if (changed) addImage(kChangedImage, {0.5f, 0.5f}, {5.0f, kIconSize.height * 0.8f});
    return true;
}

bool AvatarIcon::initWithSetId(int setId) {
    return BaseIconSprite::init({makeFigureLayers(setId, setId, setId), kIconSize, false, 0}, false);
}

// False before saveToFile means that no icon or canvas could be made, and the callback never runs.
// A failed write is only logged, so the callback stands for success alone. The lambda keeps its
// own copy of the callback, which may therefore run after this function has returned.
bool AvatarIcon::saveWithSetId(int setId, const std::string& path, SaveCallback callback) {
    AvatarIcon* icon = createWithSetId(setId);
    if (!icon) return false;
    const engine::Size size = icon->getIconSize();
    engine::Canvas* canvas = engine::Canvas::create(size.width, size.height);
    if (!canvas) return false;
    // Half the size puts the icon at the canvas centre: 100 by 80 gives (50, 40).
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    canvas->begin();
    canvas->render(icon);
    canvas->end();
    return canvas->saveToFile(path, true, [callback](engine::Canvas* drawn, bool written, const std::string& full) {
        if (!written) {
            engine::Log::warning("icon", "the set icon could not be written to " + full);
            return;
        }
        if (callback) callback(drawn, full);
    });
}

std::string AvatarIcon::makeImagePath(int avatarId) {
    const UiDataProvider::AvatarPart part = UiDataProvider::get().avatar(avatarId);
    const char* suffix = nullptr;
    switch (part.kind) {
        case 0: suffix = "/_thum_weapon"; break;
        case 1: suffix = "/_thum_head"; break;
        case 2: suffix = "/_thum_body"; break;
        // Only accessories look at accKind: set 12 with accKind 2 gives
        // image/avatar/12/_thum_acc_u.png.
        case 3: suffix = part.accKind == 2 ? "/_thum_acc_u" : part.accKind == 1 ? "/_thum_acc_d" : "/_thum_acc"; break;
        default: return "";
    }
    return partOf(part.setId, suffix) + ".png";
}

// The order runs from background to frame, with hair before the body and head after it, so keep it
// when adding a layer. The parameters are three plain ints in the order accessory, head, body,
// which the compiler can't tell apart.
std::vector<std::string> AvatarIcon::makeFigureLayers(int accessorySet, int headSet, int bodySet) {
    return {"image/icon/background.png",
            partOf(accessorySet, "/_parts_thum_acc.png"),
            partOf(headSet, "/_parts_thum_hair.png"),
            partOf(accessorySet, "/_parts_thum_acc_u.png"),
            partOf(accessorySet, "/_parts_thum_acc_d.png"),
            partOf(bodySet, "/_parts_thum_body.png"),
            partOf(headSet, "/_parts_thum_head.png"),
            "image/icon/frame.png"};
}
