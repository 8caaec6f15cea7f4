/*
 * Gives BaseLayer an offset of -90, so hide() moves this layer downwards.
 */
#include "battle/view/BaseLayerBottom.h"

BaseLayerBottom* BaseLayerBottom::create() { return engine::createObject<BaseLayerBottom>(); }

BaseLayerBottom::~BaseLayerBottom() = default;

bool BaseLayerBottom::init() { return BaseLayer::init(kSlideOffset); }
