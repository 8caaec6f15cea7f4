#pragma once

#include <memory>
#include <utility>

// A record that never changes once made, shared by every copy of its holder: copying the holder
// copies a pointer, not the record, which is safe because nobody can change it. Without a record
// given it holds the type's default one. Holders compare by the records' values.
template <class T>
class SharedRecord {
public:
    SharedRecord() : record_(defaultRecord()) {}
    explicit SharedRecord(T record) : record_(std::make_shared<const T>(std::move(record))) {}

    const T& get() const { return *record_; }
    const T* operator->() const { return record_.get(); }
    bool operator==(const SharedRecord& other) const {
        return record_ == other.record_ || *record_ == *other.record_;
    }

private:
    static const std::shared_ptr<const T>& defaultRecord() {
        static const std::shared_ptr<const T> record = std::make_shared<const T>();
        return record;
    }

    std::shared_ptr<const T> record_;
};
