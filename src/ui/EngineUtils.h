#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/Value.h"

namespace engine {
class ImageMenuItem;
class Node;
class Sprite;
}  // namespace engine

// The design constants of the screen and the small engine helpers the screens share.
class EngineUtils {
public:
    // The design area, in points.
    static constexpr engine::Size kVisibleSize{568, 320};
    // The colour of disabled buttons and menu items.
    static constexpr engine::Color3 kGrayScale{102, 102, 102};
    // Tags of the labelled menu sprites and of their labels.
    static constexpr int kMenuSpriteTag = 100;
    static constexpr int kMenuLabelTag = 1000;
    static constexpr const char* kSystemFont = "fonts/TT_Stick-B.ttf";

    // The touch-effect overlay made at launch; reset by each screen as it enters.
    static engine::Node* _touchEffect;
    // The screen that entered last.
    static engine::Node* _sceneBaseLayer;
    // The background music last started by playBackGroundMusic.
    static std::string _playingBGMFile;

    // files under the writable path (names are relative to it)
    static bool isFileExists(const std::string& name);
    // "" when the file does not exist.
    static std::string readFromFile(const std::string& name);
    // The content cut at every separator character; empty for an empty or missing file.
    static std::vector<std::string> readFromFile(const std::string& name, const std::string& separators);
    // The whole content, folders made on the way.
    static bool writeToFile(const std::string& data, const std::string& name);
    static bool writeToFile(const std::vector<uint8_t>& data, const std::string& name);
    // Readable and writable by the owner alone, through a temporary name and a rename.
    static bool writeToPrivateFile(const std::string& data, const std::string& name);
    // False when the file does not exist.
    static bool removeFile(const std::string& name);

    // "rrggbb" or "0xrrggbb"; white for any other length; a channel that does not read stays 255
    // (reading stops at the first channel that does not).
    static engine::Color3 parseColorCode(const std::string& text);
    // The cached sprite frame of that name, else the image file of that name; else nothing changes.
    static void attachSpriteTexture(engine::Sprite* sprite, const std::string& name);
    static bool checkValueMap(const engine::ValueMap& map, const std::string& key, engine::Value::Type type);
    // The design area centred in the engine's visible size.
    static engine::Rect getGameVisibleRect();
    // The app's store page: platform 2 (Android) and platform 1; "" for others. Settings.
    static std::string getStoreUrl(int platform);
    static void setOpacityAllChild(engine::Node* node, bool cascade);
    // The same for colour: a tint on `node` then reaches every node below it (a row greyed whole).
    static void setColorAllChild(engine::Node* node, bool cascade);

    // menu items from one image: normal, selected (larger) and disabled (darker) sprites
    static std::vector<engine::Sprite*> createMenuItemSpriteMaterials(const std::string& image);
    static std::vector<engine::Sprite*> createMenuItemSpriteMaterialsAddedLabel(const std::string& image,
                                                                                const std::string& text,
                                                                                float fontSize);
    static engine::ImageMenuItem* createMenuItemSprite(const std::string& image, engine::MenuItem::Callback callback);
    static engine::ImageMenuItem* createMenuItemSprite(const std::vector<engine::Sprite*>& sprites,
                                                       engine::MenuItem::Callback callback);
    static engine::ImageMenuItem* createMenuItemSpriteAddedLabel(const std::string& image,
                                                                 engine::MenuItem::Callback callback,
                                                                 const std::string& text, float fontSize);
    static void setMenuItemSprite(engine::ImageMenuItem* item, const std::string& image);
    static void setMenuStringFromCreateMenuItemSpriteMaterials(engine::ImageMenuItem* item, const std::string& text);

    // the simple audio player
    static void preloadSounds();
    // Starts the file unless it is the one playing and no restart is asked.
    static void playBackGroundMusic(const std::string& file, bool restart, bool loop);

private:
    static std::string writablePathOf(const std::string& name);
};
