#pragma once

#include <memory>
#include <utility>

// One optional record that its holder owns: copying the holder copies the record, so a copy never
// shares it with its source. `get` lends it (null when there is none); it stays owned here.
template <class T>
class OwnedRecord {
public:
    OwnedRecord() = default;
    // A copy of the record, or none for null.
    explicit OwnedRecord(const T* record) { reset(record); }
    OwnedRecord(const OwnedRecord& other) { reset(other.get()); }
    OwnedRecord& operator=(const OwnedRecord& other) {
        if (this != &other) reset(other.get());
        return *this;
    }
    OwnedRecord(OwnedRecord&&) noexcept = default;
    OwnedRecord& operator=(OwnedRecord&&) noexcept = default;
    // Both without a record, or both with equal ones.
    bool operator==(const OwnedRecord& other) const {
        return record_ && other.record_ ? *record_ == *other.record_ : record_ == other.record_;
    }

    void reset(const T* record) { record_ = record ? std::make_unique<T>(*record) : nullptr; }
    // Holds the record itself, moved in: for one made for this holder alone.
    void take(T&& record) { record_ = std::make_unique<T>(std::move(record)); }
    T* get() const { return record_.get(); }
    T* operator->() const { return record_.get(); }
    explicit operator bool() const { return record_ != nullptr; }

private:
    std::unique_ptr<T> record_;
};
