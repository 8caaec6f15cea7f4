/*
 * Builds the popup for a maxed level by choosing one of the fixed text sets below and writing its
 * three strings into the labels of the shared layout.
 */
#include "popup/LevelMaxPopup.h"

namespace {
struct Texts {
    const char* title;
    const char* detail1;
    const char* detail2;
};
constexpr Texts kCharacter{"キャラクターLvマックス", "キャラクターLvが#n最大値に到達しました！",
                           "※これ以上経験値を獲得#nすることはできません。"};
constexpr Texts kAttribute{"属性Lvマックス", "属性Lvが#n最大値に到達しました！",
                           "※これ以上経験値を獲得#nすることはできません。"};
constexpr Texts kNone{"", "", ""};
}  // namespace

bool LevelMaxPopup::init(int kind) {
    if (!CSPopup::init(kFile, "background", {"close_button"})) return false;
    setCloseButtonCallback("close_button");
    // Kind 0 takes the character texts and 1 the attribute texts. Any other number, such as 2,
    // falls to kNone and init still succeeds.
    const Texts& texts = kind == CharacterLevel ? kCharacter : kind == AttributeLevel ? kAttribute : kNone;
    setLabelString("background.title", texts.title);
    setLabelString("background.detail1", texts.detail1);
    setLabelString("background.detail2", texts.detail2);
    return true;
}
