#include "data/user/UserTutorialValue.h"

#include "data/master/RowReader.h"

UserTutorialValue::UserTutorialValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    main_step_ = read.getInt("main_step");
    sub1_flags_ = read.getInt("sub1_flags");
    sub2_flags_ = read.getInt("sub2_flags");
}
