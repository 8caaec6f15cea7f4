#pragma once

#include <memory>
#include <set>
#include <string>

#include "lwf/Document.h"
#include "lwf/MovieData.h"

namespace support {

// A shipped movie as its binding code sees it, for tests that check the movies the code names
// carry the labels, events, instances and images the code binds.
class MovieAssets {
public:
    explicit MovieAssets(const std::string& path) : document_(lwf::Document::load(path, &error_)) {}

    bool loaded() const { return document_ != nullptr; }
    const std::string& error() const { return error_; }
    const lwf::Document& document() const { return *document_; }
    const lwf::MovieData& root() const { return document_->root(); }
    bool hasImage(const std::string& name) const {
        for (const auto& image : document_->images())
            if (image == name) return true;
        return false;
    }

    // The movie of the instance of that name anywhere below `movie`, depth first; null when none.
    static const lwf::MovieData* instance(const lwf::MovieData& movie, const std::string& name) {
        for (const auto& child : movie.children)
            if (child.name == name) return child.movie.get();
        for (const auto& child : movie.children)
            if (const lwf::MovieData* found = instance(*child.movie, name)) return found;
        return nullptr;
    }
    // The events one movie raises (its own frames only).
    static std::set<std::string> events(const lwf::MovieData& movie) {
        std::set<std::string> names;
        for (const auto& [frame, list] : movie.events) names.insert(list.begin(), list.end());
        return names;
    }
    static bool hasLabel(const lwf::MovieData& movie, const std::string& label) {
        return movie.labels.count(label) != 0;
    }
    // The frames an instance is on stage in its parent.
    static const lwf::ChildData* placement(const lwf::MovieData& parent, const std::string& name) {
        for (const auto& child : parent.children)
            if (child.name == name) return &child;
        return nullptr;
    }

private:
    std::string error_;
    std::shared_ptr<const lwf::Document> document_;
};

}  // namespace support
