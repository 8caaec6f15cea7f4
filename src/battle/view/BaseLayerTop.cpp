/*
 * Gives BaseLayer an offset of +30, so hide() moves this layer upwards.
 */
#include "battle/view/BaseLayerTop.h"

BaseLayerTop* BaseLayerTop::create() { return engine::createObject<BaseLayerTop>(); }

BaseLayerTop::~BaseLayerTop() = default;

bool BaseLayerTop::init() { return BaseLayer::init(kSlideOffset); }
