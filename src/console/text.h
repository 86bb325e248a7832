// Text operations the game applies to commands, exits texts and the countdown.
#pragma once

#include <string>
#include <string_view>

namespace console {

std::string makeSpaces(int count);
std::string toUpperAscii(std::string_view text);
std::string trimSpaces(std::string_view text);
// Position (from 1) of the first exact occurrence of sought in text, else 0.
int findText(std::string_view text, std::string_view sought);
// The nearest whole number, halves to the even one.
long long wholeNumber(double value);

// Appends to output the picture's literal characters from position start up
// to a numeric field (a run of '#'), writes number into it, then the literal
// characters up to the next field, whose position it returns, or to the end
// of the picture (returns 0). Positions count in the picture.
int formatPicture(std::string_view picture, float number, int start, std::string& output);

}  // namespace console
