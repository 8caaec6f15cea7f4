/*
 * Learns a row's column names and remembers at which position each successive read found its
 * column. A reader first calls fits, which keeps or replaces the learned names, and then position,
 * which falls back to learn when its remembered entry does not match. The names are views into the
 * row that taught them, so that row must stay alive and unmoved while the shape is in use.
 */
#include "data/master/RowShape.h"

#include <cstring>

namespace {

std::string_view nameOf(const rapidjson::Value::ConstMemberIterator& member) {
    return {member->name.GetString(), member->name.GetStringLength()};
}

// Column names are a few bytes: compared inline, a call to memcmp per column would cost more
// than the comparison.
bool sameName(const rapidjson::Value::ConstMemberIterator& member, std::string_view name) {
    if (member->name.GetStringLength() != name.size()) return false;
    const char* text = member->name.GetString();
    for (size_t i = 0; i < name.size(); ++i) {
        if (text[i] != name[i]) return false;
    }
    return true;
}

}  // namespace

bool RowShape::same(const rapidjson::Value& row) const {
    // Equal counts keep names_[i] in range below. Order matters too: the same columns in another
    // order are a different shape.
    if (row.MemberCount() != names_.size()) return false;
    size_t i = 0;
    for (auto it = row.MemberBegin(); it != row.MemberEnd(); ++it, ++i) {
        if (!sameName(it, names_[i])) return false;
    }
    return true;
}

bool RowShape::unique(const rapidjson::Value& row) {
    for (auto i = row.MemberBegin(); i != row.MemberEnd(); ++i) {
        for (auto j = i + 1; j != row.MemberEnd(); ++j) {
            if (nameOf(i) == nameOf(j)) return false;
        }
    }
    return true;
}

bool RowShape::fits(const rapidjson::Value& row) {
    if (!names_.empty() && same(row)) return true;
    // Pairwise and therefore slower, but reached only when the row differs from the learned shape.
    // Returning here leaves that shape intact for later rows.
    if (!unique(row)) return false;
    names_.clear();
    for (auto it = row.MemberBegin(); it != row.MemberEnd(); ++it) names_.push_back(nameOf(it));
    // The remembered positions refer to the old names.
    reads_.clear();
    return true;
}

int RowShape::learn(size_t read, const char* column) {
    const std::string_view wanted(column);
    int found = -1;
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == wanted) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (read >= reads_.size()) reads_.resize(read + 1, {nullptr, -1});
    // A missing column is remembered as -1 as well. Since position compares addresses, a given
    // address must always hold the same column name.
    reads_[read] = {column, found};
    return found;
}
