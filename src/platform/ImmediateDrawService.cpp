/*
 * Runs the ImmediateDraw pass inside one batch sized to the screen, passing each draw on to the
 * batcher.
 */
#include "platform/ImmediateDrawService.h"

#include "platform/Engine.h"
#include "platform/GraphicsContext.h"
#include "platform/ImmediateDraw.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"

namespace platform {

void ImmediateDrawService::Render(Engine& engine) {
  RenderService* render = engine.service<RenderService>();
  // Without graphics or a live drawer the batch is not even begun.
  if (!render || !render->available() || !GraphicsContext::current() || !ImmediateDraw::hasDrawers()) return;
  // Begin and End enclose the pass, because its draws arrive through the callback while it runs.
  _batcher.Begin(Screen::width(), Screen::height());
  ImmediateDraw::RunPass(Screen::height(), [this](const std::vector<UIVertex>& triangles,
                                                  const std::shared_ptr<Texture>& texture) {
    _batcher.Add(triangles, texture, false, {});
  });
  _batcher.End();
}

}  // namespace platform
