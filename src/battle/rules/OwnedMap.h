#pragma once

#include <algorithm>
#include <map>
#include <memory>

#include "engine/NodePool.h"

// Records by key that their holder owns: copying the holder copies every record, so a copy never
// shares an object with its source. `view` lends the records by key; they stay owned here. The
// nodes come from the node pool: a battle turn makes and drops dozens of records.
template <class K, class T>
class OwnedMap {
public:
    // A record held in place in the map's node (one allocation a record, and it stays put while
    // other keys come and go). Holders walk the map as records behind pointers: `->`, `*` and
    // `get` lend the record, which stays owned here.
    class Slot {
    public:
        Slot() = default;
        explicit Slot(const T& item) : item_(item) {}
        T* get() const { return const_cast<T*>(&item_); }
        T* operator->() const { return get(); }
        T& operator*() const { return *get(); }
        explicit operator bool() const { return true; }

    private:
        friend class OwnedMap;
        T item_;
    };

    OwnedMap() = default;
    OwnedMap(const OwnedMap&) = default;
    OwnedMap& operator=(const OwnedMap& other) {
        if (this != &other) {
            OwnedMap copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    OwnedMap(OwnedMap&&) noexcept = default;
    OwnedMap& operator=(OwnedMap&&) noexcept = default;
    // Equal records under the same keys.
    bool operator==(const OwnedMap& other) const {
        return std::equal(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first && a.second.item_ == b.second.item_; });
    }

    // Stores a copy under the key in place of the record held there before; answers the copy.
    T* set(const K& key, const T& item) {
        auto found = items_.find(key);
        if (found == items_.end()) return items_.emplace(key, Slot(item)).first->second.get();
        // The record may be copied from itself.
        if (&found->second.item_ != &item) found->second.item_ = item;
        return found->second.get();
    }
    // The record of the key, made empty (default-constructed in place) when there is none.
    T* findOrAdd(const K& key) { return items_.try_emplace(key).first->second.get(); }
    // Drops everything, then stores a copy of each non-null record.
    void assign(const std::map<K, T*>& items) {
        items_.clear();
        for (const auto& [key, item] : items) {
            if (item) items_.emplace(key, Slot(*item));
        }
    }
    void erase(const K& key) { items_.erase(key); }
    void clear() { items_.clear(); }

    // The record of the key or null; never adds an entry.
    T* find(const K& key) const {
        auto it = items_.find(key);
        return it == items_.end() ? nullptr : it->second.get();
    }
    bool contains(const K& key) const { return items_.count(key) != 0; }
    std::map<K, T*> view() const {
        std::map<K, T*> out;
        for (const auto& [key, item] : items_) out.emplace_hint(out.end(), key, item.get());
        return out;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Read-only walks over the records in key order.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<K, Slot, std::less<K>, engine::PooledAllocator<std::pair<const K, Slot>>> items_;
};
