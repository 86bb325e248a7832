/*
 * Puts the rendered 640x480 picture on the window's surface. fitPicture picks the largest 4:3
 * rectangle centred in the window. drawFrame wraps renderFrame's pixels in a surface and clears
 * the target to black for the bars. It then blits unscaled when the sizes match and scaled
 * otherwise.
 */
#include "console/sdl/picture.h"

#include <vector>

#include "console/render.h"

namespace console {

SDL_Rect fitPicture(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return SDL_Rect{0, 0, 0, 0};
    int width = windowWidth;
    int height = windowHeight;
    // Compare the aspects without division: w/h against 640/480.
    if (static_cast<long long>(windowWidth) * screenHeightPixels >
        static_cast<long long>(windowHeight) * screenWidthPixels) {
        // A wider window keeps its height: 1920x1080 gives a width of 1080 * 640 / 480 = 1440,
        // placed at x = (1920 - 1440) / 2 = 240.
        width = static_cast<int>(static_cast<long long>(windowHeight) * screenWidthPixels / screenHeightPixels);
    } else {
        height = static_cast<int>(static_cast<long long>(windowWidth) * screenHeightPixels / screenWidthPixels);
    }
    return SDL_Rect{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

bool drawFrame(SDL_Window* window, const Frame& frame) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr) return false;

    std::vector<std::uint32_t> pixels = renderFrame(frame);
    // 0xRRGGBB words with the top byte unused: no alpha, so the blit copies.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), screenWidthPixels, screenHeightPixels, 32,
        screenWidthPixels * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888);
    // The surface uses the vector's pixels in place, so it is freed before the vector goes out of
    // scope at return.
    if (picture == nullptr) return false;

    const SDL_Rect place = fitPicture(target->w, target->h);
    // Filling the whole target first paints the bars; a place with zero area leaves the window all
    // black.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    if (place.w > 0 && place.h > 0) {
        SDL_Rect destination = place;
        if (place.w == screenWidthPixels && place.h == screenHeightPixels) {
            SDL_BlitSurface(picture, nullptr, target, &destination);
        } else {
            SDL_BlitScaled(picture, nullptr, target, &destination);
        }
    }
    SDL_FreeSurface(picture);
    return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace console
