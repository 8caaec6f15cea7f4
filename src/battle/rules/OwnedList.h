#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/NodePool.h"

// A list of records that its holder owns: copying the holder copies every record, so a copy
// never shares an object with its source. `view` lends the records in order; they stay owned here.
template <class T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList& other) { append(other.view()); }
    OwnedList& operator=(const OwnedList& other) {
        if (this != &other) {
            OwnedList copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&&) noexcept = default;
    // Equal records in the same order; which objects hold them does not matter.
    bool operator==(const OwnedList& other) const {
        return std::equal(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(),
                          [](const auto& a, const auto& b) { return *a == *b; });
    }

    void push(const T& item) { emplace(item); }
    // A record built for the list moves in: its deep copies are not made twice.
    void push(T&& item) { emplace(std::move(item)); }
    // A record made in its place from the arguments; the one appended.
    template <class... Args>
    T& emplace(Args&&... args) {
        items_.push_back(made(std::forward<Args>(args)...));
        return *items_.back();
    }
    // Appends a copy of each record, skipping null ones.
    void append(const std::vector<T*>& items) {
        for (const T* item : items) {
            if (item) push(*item);
        }
    }
    void clear() { items_.clear(); }
    // Drops the record at the index; an index past the end does nothing.
    void erase(size_t index) {
        if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Orders the records by `less` (a, b as pointers); records that tie keep their order.
    template <class Less>
    void sort(Less less) {
        sortFrom(0, less);
    }

    // The same for the records from index `first` on; those before it keep their places.
    template <class Less>
    void sortFrom(size_t first, Less less) {
        if (first >= items_.size()) return;
        // A battle's orders are a dozen records, sorted twice a turn: an insertion sort, as
        // stable and without the merge sort's buffer. Long lists take the merge sort.
        if (items_.size() - first <= kShortList) {
            for (size_t i = first + 1; i < items_.size(); ++i) {
                for (size_t j = i; j > first && less(items_[j].get(), items_[j - 1].get()); --j) {
                    std::swap(items_[j], items_[j - 1]);
                }
            }
            return;
        }
        std::stable_sort(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end(),
                         [&less](const Item& a, const Item& b) { return less(a.get(), b.get()); });
    }
    std::vector<T*> view() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const auto& item : items_) out.push_back(item.get());
        return out;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* front() const { return items_.empty() ? nullptr : items_.front().get(); }
    // Read-only walks over the records in order.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // The record at the index, or null past the end.
    T* at(size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

private:
    static constexpr size_t kShortList = 32;

    // A turn makes and drops its orders and records by the dozen: the records and the list's
    // array come from the node pool, not the general heap.
    struct Drop {
        void operator()(T* item) const noexcept {
            item->~T();
            engine::NodePool::deallocate(item, sizeof(T));
        }
    };
    using Item = std::unique_ptr<T, Drop>;
    static_assert(alignof(T) <= engine::NodePool::kAlignment);

    template <class... Args>
    static Item made(Args&&... args) {
        void* block = engine::NodePool::allocate(sizeof(T));
        try {
            return Item(new (block) T(std::forward<Args>(args)...));
        } catch (...) {
            engine::NodePool::deallocate(block, sizeof(T));
            throw;
        }
    }

    std::vector<Item, engine::PooledAllocator<Item>> items_;
};
