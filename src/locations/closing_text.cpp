#include "locations/closing_sequence.h"

namespace locations {

// The end of the story, printed between the two hyphen rules of the closing
// screen. Lines run on into each other and break only between words.
const std::array<std::string_view, 7> closingStory = {
    "/ The moment you use the book, its pages crumble into dust and vanish.",
    "/ A blinding light bursts about you, and an odd warmth seeps through you",
    "/ and carries you away. When your sight returns, you find yourself outside",
    "/ the castle's gate, watching in wonder as its ancient foundations crack,",
    "/ collapse and sink slowly into the dark earth until not a stone is left.",
    "/ At last you turn away and set out on the long, cold road to the troubled",
    "/ village you call home.",
};

}  // namespace locations
