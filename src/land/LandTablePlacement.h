#pragma once

#include <string>

#include "ui/CSLoaderEx.h"
#include "ui/CSTableView.h"

// Where the land's lists stand: centred on a node of their screen's layout.
struct LandTablePlacement {
    // Adds the table to the node at the path with its view centred there; false when the path
    // names nothing (the table is then left alone).
    static bool addCentred(CSLoaderEx* layout, const std::string& path, CSTableView* table) {
        engine::Node* holder = layout && table ? layout->searchChild(path) : nullptr;
        if (!holder) return false;
        const engine::Size& size = holder->contentSize();
        const engine::Size view = table->viewSize();
        table->setPosition((size.width - view.width) / 2, (size.height - view.height) / 2);
        holder->addChild(table);
        return true;
    }
};
