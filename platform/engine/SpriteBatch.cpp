/*
 * A node that takes as children only sprites showing its own texture. Each addChild overload asks
 * accepts first and passes the child to Node only when it agrees, so a refused child is simply not
 * added and the caller gets no return value to tell.
 */
#include "engine/SpriteBatch.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteBatch::~SpriteBatch() = default;

SpriteBatch* SpriteBatch::create(const std::string& file, size_t capacity) {
    return createWithTexture(TextureCache::shared().load(file), capacity);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, size_t capacity) {
    if (!texture) return nullptr;
    // The null check above also covers create(file), which hands over the cache's result
    // unchecked.
    return createObject<SpriteBatch>(texture, capacity);
}

bool SpriteBatch::init() { return Node::init(); }

bool SpriteBatch::init(Texture* texture, size_t capacity) {
    if (!texture || !SpriteBatch::init()) return false;
    texture_ = texture;
    capacity_ = capacity;
    // Capacity is only a reservation; addChild does not compare the number of children with it.
    reserveChildren(capacity);
    return true;
}

bool SpriteBatch::accepts(Node* child) const {
    // A null child is refused silently, while the other refusals log an error.
    if (!child) return false;
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        Log::error("sprites", "a sprite batch takes only sprites as children");
        return false;
    }
    // Compares texture objects, not paths or contents, at the moment of adding.
    if (texture_ != sprite->texture()) {
        logf(LogLevel::Error, "sprites", "a sprite of another texture cannot join the batch of {}", texture_->path());
        return false;
    }
    return true;
}

void SpriteBatch::addChild(Node* child) {
    if (accepts(child)) Node::addChild(child);
}

void SpriteBatch::addChild(Node* child, int localZ) {
    if (accepts(child)) Node::addChild(child, localZ);
}

void SpriteBatch::addChild(Node* child, int localZ, int tag) {
    if (accepts(child)) Node::addChild(child, localZ, tag);
}

void SpriteBatch::addChild(Node* child, int localZ, const std::string& name) {
    if (accepts(child)) Node::addChild(child, localZ, name);
}

}  // namespace engine
