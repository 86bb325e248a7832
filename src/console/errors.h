// The errors the console raises on the logic thread.
#pragma once

namespace console {

// Raised by console operations given an argument they refuse.
struct InvalidArgument {
    const char* what;
};

// Thrown on the logic thread when the program stops: after the key at the
// closing prompt, or at the next step once a shutdown has begun. Nothing of
// the game runs after it; the runtime catches it and ends the process with
// exit code 0.
struct ProgramStopped {
    bool afterPrompt = false;  // ended by a key at "Press any key to continue"
};

}  // namespace console
