#include "data/user/UserGhostMessageValueEx.h"

std::string UserGhostMessageValueEx::getMessage() const {
    switch (getType()) {
    case 1:
        return getMessageText() + "の悪霊に取り憑かれました";
    case 2:
        return "あなたの想いが悪霊となりました";
    case 3:
        return getMessageText() + "の悪霊は消滅しました";
    case 4:
        return "あなたの想いが救われました";
    default:
        return std::string();
    }
}
