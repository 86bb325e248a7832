// The open book drawn on rows 4 to 10 of the main screen.
#pragma once

#include <array>
#include <string_view>

namespace game {

extern const std::array<std::string_view, 7> bookPicture;

}  // namespace game
