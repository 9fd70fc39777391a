/*
 * Starts or stops SDL text input on mobile platforms, once SDL's video subsystem is up.
 */
#include "platform/ScreenKeyboard.h"

#include <SDL.h>

#include "platform/Device.h"

namespace platform {

void ScreenKeyboard::SetOpen(bool open) {
  if (!Device::isMobilePlatform() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (open)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace platform
