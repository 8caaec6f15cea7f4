#pragma once

#include "data/master/BaseDataTable.h"

// A table made of rows: every map-valued entry of a table JSON is one row.
class BaseDatabaseDataTable : public BaseDataTable {
public:
    // Empties the table, then adds every row (none when "data_empty" is present) and runs
    // createMember. True when the table ends loaded.
    bool initResponse(engine::ValueMap& table) override;

    // Builds one row object from a row value map and adds it.
    virtual void setValueData(const engine::ValueMap& row) = 0;
    // Runs at the end of every emptying.
    virtual void deleteMember() {}
    // Runs after all rows of a table JSON were added; false refuses the load.
    virtual bool createMember() { return true; }
};
