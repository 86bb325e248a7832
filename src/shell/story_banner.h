// The framed story of the introduction: 18 lines printed from row 1.
#pragma once

#include <array>
#include <string_view>

namespace game {

extern const std::array<std::string_view, 18> storyBanner;

}  // namespace game
