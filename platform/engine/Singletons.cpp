#include "engine/Singletons.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Singletons::End>& ends() {
    static std::vector<Singletons::End> list;
    return list;
}
}  // namespace

void Singletons::add(End end) {
    if (!end) return;
    auto& list = ends();
    // Made again after it ended: it moves to the end, as the newest.
    std::erase(list, end);
    list.push_back(end);
}

void Singletons::remove(End end) { std::erase(ends(), end); }

void Singletons::endAll() {
    auto& list = ends();
    while (!list.empty()) {
        End end = list.back();
        list.pop_back();
        end();
    }
}

size_t Singletons::count() { return ends().size(); }

}  // namespace engine
