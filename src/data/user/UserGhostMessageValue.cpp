#include "data/user/UserGhostMessageValue.h"

#include "data/master/RowReader.h"

UserGhostMessageValue::UserGhostMessageValue(const engine::ValueMap& row) {
    const RowReader read(row);
    ownId_ = read.getInt("own_id");
    uId_ = read.getInt("u_id");
    type_ = read.getInt("type");
    message_ = read.getString("message");
    itemFormat_ = read.getString("item_format");
}
