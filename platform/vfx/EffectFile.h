#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vfx/EffectData.h"

namespace vfx {

// Reads effect files (JSON): {"version": 1, "frames": 60, "loop": false,
//   "userData": [{"name": "seBattle_slash", "int": 5}, {"name": "red", "color": [1, 0, 0, 1]}],
//   "emitters": [{"name": "spark", "texture": "spark", "rate": 2, "life": 20, "speed": 1.5,
//                 "angle": 90, "spread": 360, "size": 4, "color": [1, 1, 1, 1], "userData": []}]}
// Every field is checked; an error names the effect and the field.
class EffectFile {
public:
    static std::shared_ptr<const EffectData> parse(const std::vector<uint8_t>& bytes, const std::string& name,
                                                   std::string* error = nullptr);
};

}  // namespace vfx
