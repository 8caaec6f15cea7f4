/*
 * Turns an avatar row's numbers into display text and picture paths, which all start at the folder
 * named by set_id(), with kind() choosing the file.
 */
#include "data/master/AvatarMasterValueEx.h"

#include <fmt/format.h>

#include "core/PHPDefine.h"

std::string AvatarMasterValueEx::makeSimpleStatusString() const {
    std::vector<std::string> parts;
    if (magic() != 0) parts.push_back(fmt::format("魔力+{}", magic()));
    if (chant() != 0) parts.push_back(fmt::format("詠唱+{}", chant()));
    if (inte() != 0) parts.push_back(fmt::format("知力+{}", inte()));
    return fmt::format("{}", fmt::join(parts, "\u3000"));
}

std::vector<std::string> AvatarMasterValueEx::getFlashImagePath() const {
    const std::string folder = "image/avatar/" + std::to_string(set_id());
    switch (kind()) {
        case PHPDefine::kAvatarKindWeapon: return {folder + "/weapon.png"};
        case PHPDefine::kAvatarKindHead: return {folder + "/chara_head.png"};
        case PHPDefine::kAvatarKindBody: return {folder + "/chara_body.png"};
        // Names all three variants whatever acc_kind() is, while makeIconImagePath picks just one.
        case PHPDefine::kAvatarKindOther: return {folder + "/acc.png", folder + "/acc_u.png", folder + "/acc_d.png"};
        default: return {};
    }
}

std::string AvatarMasterValueEx::makeIconImagePath() const {
    const std::string folder = "image/avatar/" + std::to_string(set_id());
    switch (kind()) {
        case PHPDefine::kAvatarKindWeapon: return folder + "/_thum_weapon.png";
        case PHPDefine::kAvatarKindHead: return folder + "/_thum_head.png";
        case PHPDefine::kAvatarKindBody: return folder + "/_thum_body.png";
        case PHPDefine::kAvatarKindOther:
            switch (acc_kind()) {
                case 0: return folder + "/_thum_acc.png";
                case 1: return folder + "/_thum_acc_d.png";
                case 2: return folder + "/_thum_acc_u.png";
                // An unknown variant, like an unknown kind below, gives the bare folder, so the
                // result is not empty but names no picture.
                default: return folder;
            }
        default: return folder;
    }
}
