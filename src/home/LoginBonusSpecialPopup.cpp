/*
 * Builds a popup for one avatar set and fills it once, at creation, from the master tables. The
 * close button and the escape key share one path, which lets the popup finish closing, tells the
 * owner and then detaches it. The picture is the one part that arrives later, through a background
 * load whose request id and path are kept as members so that the destructor can undo both.
 */
#include "home/LoginBonusSpecialPopup.h"

#include <new>
#include <vector>

#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

LoginBonusSpecialPopup* LoginBonusSpecialPopup::create(int setId) {
    auto* popup = new (std::nothrow) LoginBonusSpecialPopup();
    // A failed init leaves the popup outside the autorelease pool, so it is deleted by hand below;
    // delete on null does nothing.
    if (popup && popup->initWithSetId(setId)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LoginBonusSpecialPopup::initWithSetId(int setId) {
    if (!CSPopup::init(kFile, "Popup", {"CloseBtn"})) return false;
    setCommonButtonCallbackShort("CloseBtn", [this](engine::Node* sender) { onPushedCloseButton(sender); });
    _escapeKeyCallback = [this] { onPushedCloseButton(nullptr); };
    // The fill steps look up nodes by name, so they come after the layout has loaded.
    initAvatarImage(setId);
    initAvatarParameters(setId);
    initAvatarIcons(setId);
    return true;
}

LoginBonusSpecialPopup::~LoginBonusSpecialPopup() {
    // No load may call back into the sprite once the popup is gone; other screens' loads go on.
    engine::TextureCache& cache = engine::TextureCache::shared();
    // The id is non-zero only while a load is pending, because the callback resets it first.
    if (imageRequest_) cache.cancelBackgroundLoad(imageRequest_);
    if (!imagePath_.empty()) cache.remove(imagePath_);
}

void LoginBonusSpecialPopup::onPushedCloseButton(engine::Node*) {
    // The callback holds its own handle, as it still uses the popup after closeCallback has run
    // and may have dropped other references.
    engine::Handle<LoginBonusSpecialPopup> self(this);
    close([self] {
        if (self->closeCallback) self->closeCallback();
        self->removeFromParent();
    });
}

void LoginBonusSpecialPopup::initAvatarImage(int setId) {
    engine::Node* frame = searchChild("Popup.Avatar");
    // Returning here leaves the path empty, so the destructor has nothing to remove from the
    // cache.
    if (!frame || setId < 1) return;
    imagePath_ = "image/avatar/" + std::to_string(setId) + "/_detail.png";
    engine::Sprite* sprite = engine::Sprite::create();
    if (!sprite) return;
    frame->addChild(sprite);
    engine::Handle<engine::Sprite> held(sprite);
    imageRequest_ = engine::TextureCache::shared().loadInBackground(imagePath_, [this, held](engine::Texture* texture) {
        imageRequest_ = 0;
        if (!texture) return;
        held->setTexture(texture);
        // The sprite was created without an image, so its rect is set to the full pixel size of
        // the texture.
        held->setTextureRect(engine::Rect(0, 0, texture->pixelSize().width, texture->pixelSize().height));
    });
}

void LoginBonusSpecialPopup::initAvatarParameters(int setId) {
    int magic = 0, chant = 0, inte = 0;
    std::string skill;
    AvatarMaster* avatars = AvatarMaster::getOrCreate();
    for (int avatarId : avatars->getSetAvatarIds(setId)) {
        const AvatarMasterValueEx* avatar = avatars->getValueFromPrimaryKey(avatarId);
        if (!avatar) continue;
        magic += avatar->magic();
        chant += avatar->chant();
        inte += avatar->inte();
        // Sums add up over the parts, but the skill text is overwritten: with skills on parts two
        // and four, the text of part four is shown. A skill id without a master row gives an empty
        // text, which ends as kNoSkill.
        if (avatar->avatar_skill_id() > 0) {
            const AvatarSkillMasterValue* row = AvatarSkillMaster::getOrCreate()->getValueFromPrimaryKey(avatar->avatar_skill_id());
            skill = row ? row->simple_comment() : std::string();
        }
    }
    setLabelStringFromInt("Popup.Frame.MagicPt", magic);
    setLabelStringFromInt("Popup.Frame.ChantPt", chant);
    setLabelStringFromInt("Popup.Frame.IntePt", inte);
    setLabelString("Popup.Frame.SkillVal", skill.empty() ? std::string(kNoSkill) : skill);
}

void LoginBonusSpecialPopup::initAvatarIcons(int setId) {
    const std::vector<std::string> paths = AvatarMaster::getOrCreate()->makeIconImagePaths(setId);
    // Two paths fill Icon0 and Icon1 and hide Icon2 and Icon3; paths past kIconCount are ignored.
    for (int i = 0; i < kIconCount; ++i) {
        const std::string path = "Popup.Icon" + std::to_string(i);
        if (i < static_cast<int>(paths.size())) {
            replaceSprite(path, paths[i]);
        } else if (engine::Node* icon = searchChild(path)) {
            icon->setVisible(false);
        }
    }
}
