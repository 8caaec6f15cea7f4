/*
 * Builds a label from a numbered style: styleOf supplies the look, init checks the font file, sets
 * size and text, and then applies colour and outline. Later size changes go through setFontSize,
 * which rebuilds the font configuration with the same file.
 */
#include "ui/LabelEx.h"

#include "engine/FileSystem.h"
#include "engine/Texture.h"

namespace {
const engine::Color4 kBlack(0, 0, 0, 255);
const engine::Color4 kWhite(255, 255, 255, 255);
const engine::Color4 kYellow(255, 255, 0, 255);
}  // namespace

LabelEx* LabelEx::create(const std::string& text, LabelType style) {
    return engine::createObject<LabelEx>(text, style);
}

LabelEx::~LabelEx() = default;

// Style 0 and unknown numbers share the default entry. The outline colour and width matter only
// where the outline flag is true, so the other entries leave them blank.
LabelEx::Style LabelEx::styleOf(LabelType style) {
    switch (style) {
        case 1: return {16, kBlack, false, {}, 0};
        case 2: return {13, kWhite, true, kBlack, 1};
        case 3: return {13, kBlack, true, kBlack, 1};
        case 4: return {10, kBlack, false, {}, 0};
        case 5: return {20, kYellow, true, engine::Color4(99, 25, 141, 255), 1};
        case 6: return {12, kYellow, true, engine::Color4(27, 91, 145, 255), 1};
        case 7: return {15, kWhite, false, {}, 0};
        case 8: return {11, kWhite, true, kBlack, 1};
        default: return {13, kBlack, false, {}, 0};
    }
}

bool LabelEx::init(const std::string& text, LabelType style) {
    if (!Label::init()) return false;
    if (!engine::FileSystem::shared().fileExists(fontFile_)) return false;
    const Style s = styleOf(style);
    // Clearing the remembered size makes the next call apply the configuration even if the label
    // is initialised again with the same size.
    fontSize_ = 0;
    if (!setFontSize(s.fontSize)) return false;
    if (!applyConfig(s.fontSize)) return false;
    setDimensions(0, 0);
    setText(text);
    setTextColor(s.textColor);
    if (s.outline) enableOutline(s.outlineColor, s.outlineWidth);
    return true;
}

bool LabelEx::setFontSize(float size) {
    if (size < 1) return false;
    // The configuration is not rebuilt when nothing changes.
    if (size == fontSize_) return true;
    fontSize_ = size;
    return applyConfig(size);
}

bool LabelEx::applyConfig(float size) {
    engine::TrueTypeConfig config;
    config.fontFile = fontFile_;
    config.fontSize = size;
    // The configuration itself carries no outline; styles that have one get it from enableOutline
    // in init.
    config.outlineSize = 0;
    return setTrueTypeConfig(config);
}
