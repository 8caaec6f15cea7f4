#pragma once

#include <string>
#include <vector>

// The scope of the in-battle store's record: one stone pack as the server offers it.
class PopupStoreData {
public:
    struct DataSet {
        int id = 0;
        // Line breaks already made of the server's backslash-n.
        std::string message;
        int stones = 0;
        int price = 0;
        std::string productId;
    };
    using DataSetList = std::vector<DataSet>;

    virtual ~PopupStoreData() = default;
};
