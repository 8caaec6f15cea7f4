#pragma once

#include <rapidjson/document.h>

#include "data/master/BaseDataTable.h"

class RowReader;

// A table made of rows: every map-valued entry of a table JSON is one row.
class BaseDatabaseDataTable : public BaseDataTable {
public:
    // Empties the table, then adds every row (none when "data_empty" is present) and runs
    // createMember. True when the table ends loaded.
    bool initResponse(engine::ValueMap& table) override;
    // The same from a document: the rows in the same order (by key, the first of repeated keys
    // counting), each read where it lies.
    bool initResponse(const TableDocument& table) override;
    bool readsDocument() const override { return true; }

    // Builds one row object from a row value map and adds it.
    virtual void setValueData(const engine::ValueMap& row) = 0;
    // The same from a row of a document; the default reads the row's value map.
    virtual void setValueData(const RowReader& row);
    // Runs at the end of every emptying.
    virtual void deleteMember() {}
    // Runs after all rows of a table JSON were added; false refuses the load.
    virtual bool createMember() { return true; }

protected:
    // For a table whose rows only land in a store by their own id (no row depends on another,
    // nothing else is built from them): how many rows the store holds. A document's rows may
    // then be added in the document's order, which fills the store as key order does unless two
    // rows share an id, as the count shows. -1, the default, keeps key order.
    virtual int rowsStoredById() const { return -1; }

private:
    bool addRowsInDocumentOrder(const rapidjson::Value& table);
    void addRowsInKeyOrder(const rapidjson::Value& table);
};
