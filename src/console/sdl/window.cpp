#include "console/sdl/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "console/refresh_driver.h"
#include "console/sdl/keymap.h"
#include "console/sdl/picture.h"
#include "console/sdl/window_host.h"

namespace console {

namespace {

// Nudges and window events wake the loop; the time-out only bounds a lost nudge.
constexpr int eventWaitMillis = 100;

int reportNoWindow() {
    const char* display = std::getenv("DISPLAY");
    const std::string where = display != nullptr && *display != '\0'
        ? std::string(" (DISPLAY=") + display + ")"
        : std::string(" (DISPLAY is not set)");
    std::fprintf(stderr, "vozera: cannot open a window: %s%s\n", SDL_GetError(), where.c_str());
    return 1;
}

// The video drivers that show a real window, in SDL's order of preference.
// Left to itself SDL would fall back to an invisible offscreen window.
std::string windowDrivers() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        // Without a Wayland session the Wayland library complains on stderr.
        if (name == "wayland" && std::getenv("WAYLAND_DISPLAY") == nullptr) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    return drivers;
}

// The window thread's side: the window, its events and what it shows.
class WindowLoop {
public:
    WindowLoop(SDL_Window* window, SdlHost& host, Console& console)
        : window_(window), host_(host), console_(console) {}

    void run() {
        while (!host_.quitRequested()) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, eventWaitMillis) != 0) {
                do {
                    handle(event);
                } while (SDL_PollEvent(&event) != 0);
            }
            applyRequests();
            // The console hands over only frames that differ from the last.
            if (host_.takeNewerFrame(frameSequence_, newest_)) redrawNeeded_ = true;
            if (shown_ && redrawNeeded_) draw();
        }
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                console_.requestClose();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        console_.requestClose();
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESTORED:
                        redrawNeeded_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN: {
                SDL_Event text;
                const bool typed = takeTextTypedBy(event.key, text);
                console_.keyInput(keyInputFromEvent(event.key, typed ? text.text.text : nullptr));
                break;
            }
            case SDL_KEYUP:
                console_.keyInput(keyInputFromEvent(event.key, nullptr));
                break;
            default:
                break;
        }
    }

    // Takes the text a key press typed under the keyboard's layout into
    // `text`: the window system queues it as a text input event right behind
    // the press. False when the press typed nothing (a text input event on
    // its own, from an input method, is passed over by handle()).
    static bool takeTextTypedBy(const SDL_KeyboardEvent& press, SDL_Event& text) {
        if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
            text.type != SDL_TEXTINPUT || text.text.windowID != press.windowID) {
            return false;
        }
        return SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1;
    }

    void applyRequests() {
        const SdlHost::WindowRequest request = host_.takeWindowRequest();
        // The title goes first, so that the window never shows without it.
        if (request.titleChanged) SDL_SetWindowTitle(window_, request.title.c_str());
        if (request.show && !shown_) {
            SDL_ShowWindow(window_);
            shown_ = true;
            redrawNeeded_ = true;
        }
    }

    void draw() {
        redrawNeeded_ = false;
        drawFrame(window_, newest_);
    }

    SDL_Window* window_;
    SdlHost& host_;
    Console& console_;
    std::uint64_t frameSequence_ = 0;
    Frame newest_{};
    bool shown_ = false;
    bool redrawNeeded_ = false;
};

}  // namespace

int runInWindow(const std::function<void(Console&)>& logic) {
    // Draw through the window's own surface, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL_VIDEODRIVER in the environment still takes precedence.
    const std::string drivers = windowDrivers();
    if (drivers.empty()) {
        SDL_SetError("no video driver for a window");
        return reportNoWindow();
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return reportNoWindow();

    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          screenWidthPixels, screenHeightPixels,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        const int code = reportNoWindow();
        SDL_Quit();
        return code;
    }
    // Key events give the physical key; the text input event that follows a
    // press gives the character the keyboard's layout typed with it.
    SDL_StartTextInput();

    const Uint32 nudgeEvent = SDL_RegisterEvents(1);
    SdlHost host(nudgeEvent == static_cast<Uint32>(-1) ? 0 : nudgeEvent);
    Console console(host);
    const SDL_Keymod locks = SDL_GetModState();
    console.setLockStates((locks & KMOD_CAPS) != 0, (locks & KMOD_NUM) != 0);

    std::promise<void> logicFinished;
    std::future<void> logicDone = logicFinished.get_future();

    std::thread logicThread([&] {
        try {
            logic(console);
        } catch (const ProgramStopped&) {
        }
        // However the logic ended, the program ends with it.
        console.requestStop();
        logicFinished.set_value();
    });

    std::thread refreshThread([&] {
        RefreshDriver(console).run(host);
        // The shutdown has begun: the logic stops at its next step.
        logicDone.wait();
        host.requestQuit();
    });

    WindowLoop(window, host, console).run();

    refreshThread.join();
    logicThread.join();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace console
