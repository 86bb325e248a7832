/*
 * String helpers working on plain ASCII bytes. findText and formatPicture count positions from 1
 * and use 0 for none. formatPicture is called again and again: each call fills one run of '#' and
 * returns where the next run starts, to be passed back as start.
 */
#include "console/text.h"

#include <cmath>
#include <cstdlib>

namespace console {

std::string makeSpaces(int count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

std::string toUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // Only 'a' to 'z' change; every other byte, including bytes above 127, is kept.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return result;
}

std::string trimSpaces(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (last > first && text[last - 1] == ' ') --last;
    while (first < last && text[first] == ' ') ++first;
    return std::string(text.substr(first, last - first));
}

int findText(std::string_view text, std::string_view sought) {
    // Empty text gives 0 even when sought is empty; an empty sought in any other text gives 1.
    if (text.empty()) return 0;
    if (sought.empty()) return 1;
    const std::size_t position = text.find(sought);
    return position == std::string_view::npos ? 0 : static_cast<int>(position) + 1;
}

long long wholeNumber(double value) { return static_cast<long long>(std::nearbyint(value)); }

int formatPicture(std::string_view picture, float number, int start, std::string& output) {
    const int length = static_cast<int>(picture.size());
    int i = start < 0 ? 0 : start;
    while (i < length && picture[i] != '#') output += picture[i++];
    // With no field left, only the literal tail is appended and 0 is returned; a start past the
    // end appends nothing.
    if (i >= length) return 0;

    int width = 0;
    while (i < length && picture[i] == '#') {
        ++width;
        ++i;
    }
    // Half away from zero, judged on the exact single-precision value.
    const double exact = static_cast<double>(number);
    const double rounded = std::round(exact);
    std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
    if (exact < 0) digits.insert(digits.begin(), '-');
    // Numbers too wide for the field are written in full after a '%': 1234 into "##" gives
    // "%1234". For "SCORE ### PTS ##" with 7.5 from start 0, the output is "SCORE   8 PTS " and
    // 14, the position of the next '#', comes back.
    if (static_cast<int>(digits.size()) > width) {
        output += '%';
        output += digits;
    } else {
        output.append(static_cast<std::size_t>(width) - digits.size(), ' ');
        output += digits;
    }

    while (i < length && picture[i] != '#') output += picture[i++];
    return i < length ? i : 0;
}

}  // namespace console
