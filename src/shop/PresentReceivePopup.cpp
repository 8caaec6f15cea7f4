/*
 * Merges the received rewards by display name and writes one line for each into the popup's list.
 */
#include "shop/PresentReceivePopup.h"

#include <cstdint>
#include <map>

#include "data/ini/ItemUtils.h"
#include "engine/ui/ListView.h"
#include "lib/StrUtils.h"

void PresentReceivePopup::setItems(const std::vector<std::string>& rewards) {
    struct Line {
        int64_t count = 0;
        std::string unit;
        std::string iconPath;
    };
    // The map sorts by name, so this keeps the order of first appearance. Rewards A×3, B×1, A×2
    // become A 5, then B 1.
    std::vector<std::string> order;
    std::map<std::string, Line> lines;
    for (const std::string& reward : rewards) {
        const std::string name = ItemUtils::GetName(reward);
        auto [it, added] = lines.try_emplace(name);
        // Unit and icon come from the first reward of a name; later ones add only their count.
        if (added) {
            order.push_back(name);
            it->second.unit = ItemUtils::getUnitName(reward);
            it->second.iconPath = ItemUtils::makeMiniIconPath(reward);
        }
        it->second.count += ItemUtils::GetNum(reward);
    }
    if (engine::ui::ListView* list = listView()) {
        // The popup is reused, so the lines of the previous receipt are removed first.
        list->removeAllItems();
        list->jumpToTop();
    }
    for (const std::string& name : order) {
        const Line& line = lines[name];
        pushProduct(line.iconPath, name, qfn::StrUtils::numberFormat(line.count) + line.unit);
    }
}

void PresentReceivePopup::onPushedCloseButton(engine::Node*) { close(); }
