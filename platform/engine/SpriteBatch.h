#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

// A parent for many sprites of one texture (an atlas). Its children must be sprites showing
// that texture; anything else is refused with an error, so a batch always draws from a single
// texture. The children draw in the usual order.
class SpriteBatch : public Node {
public:
    static constexpr size_t kDefaultCapacity = 29;

    // creation
    SpriteBatch() = default;
    ~SpriteBatch() override;
    // Through the texture cache (a missing image is a placeholder).
    static SpriteBatch* create(const std::string& file, size_t capacity = kDefaultCapacity);
    static SpriteBatch* createWithTexture(Texture* texture, size_t capacity = kDefaultCapacity);
    bool init() override;
    bool init(Texture* texture, size_t capacity);

    // state
    Texture* texture() const { return texture_.get(); }
    size_t capacity() const { return capacity_; }

    // tree
    void addChild(Node* child) override;
    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;

private:
    bool accepts(Node* child) const;

    Handle<Texture> texture_;
    size_t capacity_ = kDefaultCapacity;
};

}  // namespace engine
