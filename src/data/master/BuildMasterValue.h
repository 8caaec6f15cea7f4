#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A facility of the player's land, with the layout node and the animated icon that show it.
class BuildMasterValue {
public:
    BuildMasterValue() = default;
    explicit BuildMasterValue(const engine::ValueMap& row);
    explicit BuildMasterValue(const RowReader& read);
    virtual ~BuildMasterValue() = default;
    BuildMasterValue(const BuildMasterValue&) = default;
    BuildMasterValue& operator=(const BuildMasterValue&) = default;

    int build_id() const { return build_id_; }
    const std::string& name() const { return name_; }
    // Non-zero when the facility has levels and its icon follows them.
    int lv_flg() const { return lv_flg_; }
    const std::string& csb_node() const { return csb_node_; }
    const std::string& lwf_icon() const { return lwf_icon_; }

private:
    int build_id_ = 0;
    std::string name_;
    int lv_flg_ = 0;
    std::string csb_node_;
    std::string lwf_icon_;
};
