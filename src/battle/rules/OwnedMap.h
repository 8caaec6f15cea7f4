#pragma once

#include <algorithm>
#include <map>
#include <memory>

// Records by key that their holder owns: copying the holder copies every record, so a copy never
// shares an object with its source. `view` lends the records by key; they stay owned here.
template <class K, class T>
class OwnedMap {
public:
    OwnedMap() = default;
    OwnedMap(const OwnedMap& other) { assign(other.view()); }
    OwnedMap& operator=(const OwnedMap& other) {
        if (this != &other) {
            OwnedMap copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    OwnedMap(OwnedMap&&) noexcept = default;
    OwnedMap& operator=(OwnedMap&&) noexcept = default;
    // Equal records under the same keys; which objects hold them does not matter.
    bool operator==(const OwnedMap& other) const {
        return std::equal(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first && *a.second == *b.second; });
    }

    // Stores a copy under the key, dropping the record held there before; answers the copy.
    T* set(const K& key, const T& item) {
        auto& slot = items_[key];
        slot = std::make_unique<T>(item);
        return slot.get();
    }
    // The record of the key, made empty (default-constructed in place) when there is none.
    T* findOrAdd(const K& key) {
        auto& slot = items_[key];
        if (!slot) slot = std::make_unique<T>();
        return slot.get();
    }
    // Drops everything, then stores a copy of each non-null record.
    void assign(const std::map<K, T*>& items) {
        items_.clear();
        for (const auto& [key, item] : items) {
            if (item) set(key, *item);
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
        for (const auto& [key, item] : items_) out.emplace(key, item.get());
        return out;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Read-only walks over the records in key order.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<K, std::unique_ptr<T>> items_;
};
