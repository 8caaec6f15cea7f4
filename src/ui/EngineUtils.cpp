/*
 * Gathers stateless helpers for files, colours, node flags, menu items and sound; the only state
 * is three static members. File helpers turn a relative name into a path under the writable folder
 * before calling the file system. Menu helpers build three sprites from one image, always in the
 * order normal, selected, disabled, and createMenuItemSprite turns such a list into an item. A
 * failed image gives an empty list, which then becomes a null item, so callers check only the end
 * result.
 */
#include "ui/EngineUtils.h"

#include "audio/SimpleAudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/ImageMenuItem.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/FileUtils.h"
#include "lib/StrUtils.h"

// Plain pointers: holding a node here does not keep it alive.
engine::Node* EngineUtils::_touchEffect = nullptr;
engine::Node* EngineUtils::_sceneBaseLayer = nullptr;
std::string EngineUtils::_playingBGMFile;

namespace {

// Used for unlabelled items only; labelled ones, and images swapped in by setMenuItemSprite, use
// the darker kGrayScale and the larger selected scale.
constexpr engine::Color3 kMaterialDisabledTint{128, 128, 128};
constexpr float kMaterialSelectedScale = 1.05f;
constexpr float kLabelledSelectedScale = 1.1f;
// The share of a labelled item's width its caption may take.
constexpr float kLabelRoom = 0.92f;

// Reads one digit of either case: 'b' and 'B' both give 11. On failure the value is left as it
// was.
bool hexDigit(char c, int& value) {
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    else return false;
    return true;
}

// A state sprite as the menu item wants it: scaled and tinted around its own centre.
engine::Sprite* stateSprite(const std::string& image, float scale, const engine::Color3& tint) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    sprite->setColor(tint);
    return sprite;
}

void addLabel(engine::Sprite* sprite, const std::string& text, float fontSize) {
    sprite->setTag(EngineUtils::kMenuSpriteTag);
    engine::Label* label = engine::Label::createTrueType(text, EngineUtils::kSystemFont, fontSize);
    if (!label) return;
    label->setColor(engine::Color3::white());
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(sprite->contentSize().width / 2, sprite->contentSize().height / 2);
    // A caption longer than its button is drawn smaller rather than past the button's ends.
    const float room = sprite->contentSize().width * kLabelRoom;
    // The caption only ever shrinks. On a sprite 100 wide the room is 92, so a caption 115 wide is
    // scaled by 0.8, while one 80 wide keeps its size. A sprite without width leaves the caption
    // unscaled.
    if (room > 0 && label->contentSize().width > room) label->setScale(room / label->contentSize().width);
    sprite->addChild(label, 0, EngineUtils::kMenuLabelTag);
}

// The item lays its images out from its corner; anchored at their middle instead, the larger
// selected image grows around the centre.
void centreImages(engine::ImageMenuItem* item) {
    if (!item) return;
    for (engine::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        if (!image) continue;
        image->setAnchor({0.5f, 0.5f});
        image->setPosition(image->contentSize().width / 2, image->contentSize().height / 2);
    }
}

}  // namespace

std::string EngineUtils::writablePathOf(const std::string& name) {
    return engine::FileSystem::shared().writablePath() + name;
}

bool EngineUtils::isFileExists(const std::string& name) {
    return engine::FileSystem::shared().fileExists(writablePathOf(name));
}

std::string EngineUtils::readFromFile(const std::string& name) {
    // A missing file and an empty one both read as "", so a caller that must tell them apart asks
    // isFileExists first.
    if (!isFileExists(name)) return {};
    return engine::FileSystem::shared().readText(writablePathOf(name));
}

std::vector<std::string> EngineUtils::readFromFile(const std::string& name, const std::string& separators) {
    const std::string text = readFromFile(name);
    if (text.empty()) return {};
    return qfn::StrUtils::split(text, separators);
}

bool EngineUtils::writeToFile(const std::string& data, const std::string& name) {
    return qfn::FileUtils::writeToFile(data, writablePathOf(name));
}

bool EngineUtils::writeToFile(const std::vector<uint8_t>& data, const std::string& name) {
    return qfn::FileUtils::writeToFile(data, writablePathOf(name));
}

bool EngineUtils::writeToPrivateFile(const std::string& data, const std::string& name) {
    const std::string path = writablePathOf(name);
    engine::FileSystem& files = engine::FileSystem::shared();
    // The name may contain folders, so the parent of the full path is created before the write.
    files.createDirectory(qfn::FileUtils::getDirName(path));
    return files.writePrivateText(path, data);
}

bool EngineUtils::removeFile(const std::string& name) {
    if (!isFileExists(name)) return false;
    return engine::FileSystem::shared().removeFile(writablePathOf(name));
}

// "0xff8000" skips its prefix and gives 255, 128, 0; "ff8000" gives the same from position 0.
engine::Color3 EngineUtils::parseColorCode(const std::string& text) {
    int channels[3] = {255, 255, 255};
    size_t start = 0;
    if (text.size() == 8) {
        // The prefix must be a lower-case "0x"; eight characters starting with anything else, "0X"
        // included, give white.
        if (text.compare(0, 2, "0x") != 0) return engine::Color3::white();
        start = 2;
    } else if (text.size() != 6) {
        return engine::Color3::white();
    }
    for (int c = 0; c < 3; ++c) {
        int high = 0, low = 0;
        // A channel is stored only once both of its digits are read. "12zz56" therefore gives 18,
        // 255, 255: the second channel fails and the third is not tried, though its digits are
        // good.
        if (!hexDigit(text[start + 2 * c], high) || !hexDigit(text[start + 2 * c + 1], low)) break;
        channels[c] = high * 16 + low;
    }
    return {uint8_t(channels[0]), uint8_t(channels[1]), uint8_t(channels[2])};
}

void EngineUtils::attachSpriteTexture(engine::Sprite* sprite, const std::string& name) {
    if (!sprite || name.empty()) return;
    // Sprite frames win over files of the same name. The file is checked before its texture is
    // set, so an unknown name leaves the sprite's present look alone.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().frame(name)) {
        sprite->setSpriteFrame(frame);
    } else if (engine::FileSystem::shared().fileExists(name)) {
        sprite->setTexture(name);
    }
}

bool EngineUtils::checkValueMap(const engine::ValueMap& map, const std::string& key, engine::Value::Type type) {
    // Looks up with find, so a missing key is not added to the map; a key holding another type
    // counts as absent.
    auto it = map.find(key);
    return it != map.end() && it->second.type() == type;
}

engine::Rect EngineUtils::getGameVisibleRect() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Half the spare space goes on each side: a visible size of 640 by 360 puts the area at 36,
    // 20. When the visible size is smaller than the design area the origin turns negative.
    return engine::Rect((visible.width - kVisibleSize.width) / 2, (visible.height - kVisibleSize.height) / 2,
                        kVisibleSize.width, kVisibleSize.height);
}

std::string EngineUtils::getStoreUrl(int platform) {
    auto& settings = engine::Settings::shared();
    if (platform == 2) return settings.string("store.googlePlayUrl");
    if (platform == 1) return settings.string("store.appStoreUrl");
    return {};
}

void EngineUtils::setOpacityAllChild(engine::Node* node, bool cascade) {
    if (!node) return;
    // Sets just the flag, not the opacity itself, on the node and everything below it at this
    // moment. Children added later are not covered, so call it after the tree is built.
    node->setCascadeOpacity(cascade);
    for (engine::Node* child : node->children()) setOpacityAllChild(child, cascade);
}

void EngineUtils::setColorAllChild(engine::Node* node, bool cascade) {
    if (!node) return;
    node->setCascadeColor(cascade);
    for (engine::Node* child : node->children()) setColorAllChild(child, cascade);
}

// Each state gets its own sprite, because a node can have only one parent and the three differ in
// scale or tint.
std::vector<engine::Sprite*> EngineUtils::createMenuItemSpriteMaterials(const std::string& image) {
    if (image.empty()) return {};
    engine::Sprite* normal = stateSprite(image, 1.0f, engine::Color3::white());
    engine::Sprite* selected = stateSprite(image, kMaterialSelectedScale, engine::Color3::white());
    engine::Sprite* disabled = stateSprite(image, 1.0f, kMaterialDisabledTint);
    // All or nothing: the list holds three usable sprites or is empty, so no caller meets a null
    // entry.
    if (!normal || !selected || !disabled) return {};
    return {normal, selected, disabled};
}

std::vector<engine::Sprite*> EngineUtils::createMenuItemSpriteMaterialsAddedLabel(const std::string& image,
                                                                                  const std::string& text,
                                                                                  float fontSize) {
    if (image.empty()) return {};
    engine::Sprite* normal = stateSprite(image, 1.0f, engine::Color3::white());
    engine::Sprite* selected = stateSprite(image, kLabelledSelectedScale, engine::Color3::white());
    engine::Sprite* disabled = stateSprite(image, 1.0f, kGrayScale);
    if (!normal || !selected || !disabled) return {};
    // Captions go on after all three sprites are known to exist, as addLabel does not check for
    // null. Being a child of its sprite, the caption grows with the selected one.
    for (engine::Sprite* sprite : {normal, selected, disabled}) addLabel(sprite, text, fontSize);
    return {normal, selected, disabled};
}

engine::ImageMenuItem* EngineUtils::createMenuItemSprite(const std::string& image, engine::MenuItem::Callback callback) {
    return createMenuItemSprite(createMenuItemSpriteMaterials(image), std::move(callback));
}

engine::ImageMenuItem* EngineUtils::createMenuItemSprite(const std::vector<engine::Sprite*>& sprites,
                                                         engine::MenuItem::Callback callback) {
    // Rejects the empty list of a failed build; a list from elsewhere must hold three sprites in
    // the order normal, selected, disabled.
    if (sprites.size() != 3) return nullptr;
    engine::ImageMenuItem* item =
        engine::ImageMenuItem::createWithNodes(sprites[0], sprites[1], sprites[2], std::move(callback));
    centreImages(item);
    return item;
}

engine::ImageMenuItem* EngineUtils::createMenuItemSpriteAddedLabel(const std::string& image,
                                                                   engine::MenuItem::Callback callback,
                                                                   const std::string& text, float fontSize) {
    return createMenuItemSprite(createMenuItemSpriteMaterialsAddedLabel(image, text, fontSize), std::move(callback));
}

void EngineUtils::setMenuItemSprite(engine::ImageMenuItem* item, const std::string& image) {
    if (!item || image.empty()) return;
    engine::Sprite* normal = stateSprite(image, 1.0f, engine::Color3::white());
    engine::Sprite* selected = stateSprite(image, kLabelledSelectedScale, engine::Color3::white());
    engine::Sprite* disabled = stateSprite(image, 1.0f, kGrayScale);
    // All three sprites are built before the item is touched, so an image that fails to load
    // leaves the item with its old look instead of a mix of old and new states.
    if (!normal || !selected || !disabled) return;
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    // The new images need anchoring again, since centring belongs to the image nodes and not to
    // the item.
    centreImages(item);
}

void EngineUtils::setMenuStringFromCreateMenuItemSpriteMaterials(engine::ImageMenuItem* item, const std::string& text) {
    if (!item) return;
    for (engine::Node* image : {item->normalImage(), item->selectedImage(), item->disabledImage()}) {
        if (!image) continue;
        // Finds the caption by the tag addLabel gave it. The cast of a missing child is null, so
        // images without a caption are skipped, and all states that have one get the same text.
        if (auto* label = dynamic_cast<engine::Label*>(image->childByTag(kMenuLabelTag))) label->setText(text);
    }
}

void EngineUtils::preloadSounds() {
    auto& player = audio::SimpleAudioPlayer::shared();
    for (const char* music : {"sound/bgm/bgm0.m4a", "sound/bgm/bgm1.m4a", "sound/bgm/bgm2.m4a"}) {
        player.preloadBackgroundMusic(music);
    }
    player.preloadEffect("sound/se/se01.wav");
}

void EngineUtils::playBackGroundMusic(const std::string& file, bool restart, bool loop) {
    // Lets a screen ask for its music on each entry without starting the track over. In that case
    // the loop argument is ignored too; pass restart to apply a new one.
    if (file == _playingBGMFile && !restart) return;
    audio::SimpleAudioPlayer::shared().playBackgroundMusic(file, loop);
    _playingBGMFile = file;
}
