/*
 * Filters the present table down to the rows that have not expired, without copying any row.
 */
#include "data/user/UserPresent.h"

#include "data/master/GameUtils.h"

std::vector<const UserPresentValue*> UserPresent::getValuesAsArray() const {
    std::vector<const UserPresentValue*> presents;
    presents.reserve(getValue().size());
    const long now = GameUtils::now();
    for (const auto& [uId, row] : getValue()) {
        // A present that ends exactly now is already out.
        if (row->end_date() > now) presents.push_back(row.get());
    }
    presents.shrink_to_fit();
    return presents;
}
