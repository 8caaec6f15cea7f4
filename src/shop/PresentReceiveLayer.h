#pragma once

#include <memory>

#include "engine/Value.h"
#include "ui/CSLoaderEx.h"

namespace engine::ui {
class Button;
}
class PresentReceiveTableView;
class PresentHost;

// The present box's list: the count of presents against the box size, the list and the buttons
// that receive one present or all of them.
class PresentReceiveLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/home/present/ReceiveLayer.csb";
    static constexpr const char* kReceivePath = "/present/receive.php";
    static constexpr int kBoxSize = 200;
    static constexpr int kFailurePopupZ = 65535;

    // creation
    static PresentReceiveLayer* create(PresentHost* scene);
    bool init(PresentHost* scene);
    PresentReceiveLayer() = default;

    void setCurrentPresentCount();
    void setEmptyMode(bool empty);

    // buttons
    void onPushedReceiveButton();
    void onPushedButton(engine::ui::Button* button);

    // replies
    void onReceiveRequest(engine::ValueMap& reply);
    // What a receipt changes in the player's tables: the presents it deleted and the tables it
    // names, each replaced whole.
    static void applyReceivedTables(const engine::ValueMap& reply);

    PresentReceiveTableView* tableView() const { return _tableView; }

private:
    void postReceive(const engine::ValueMap& params);

    PresentHost* _scene = nullptr;                 // the owner, which outlives this layer
    PresentReceiveTableView* _tableView = nullptr;  // in "frame"; null when the box is empty
    // Lives as long as the layer: a receipt answered after it went still reaches the tables.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
