/*
 * Draws each frame through OpenGL ES, either to the window or, when headless, into an off-screen
 * texture. Render runs the passes in a fixed order: shadow map, cameras, canvases, immediate
 * drawing and splash, each over the one before. BindScreen hides which target is in use, and
 * CaptureFrame reads back from the same one. A screenshot is taken at the end of Render, when the
 * passes are complete.
 */
#include "platform/RenderService.h"

#include "platform/ImmediateDraw.h"

#include <GLES3/gl3.h>

#include <fstream>

#include "platform/Camera.h"
#include "platform/CanvasSystem.h"
#include "platform/Engine.h"
#include "platform/Frustum.h"
#include "platform/Input.h"
#include "platform/GraphicsContext.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Screen.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"

namespace platform {

RenderService::RenderService(Engine& engine) : _splash(engine.options().title) {
  // Having no current graphics context leads to headless mode even if the option did not ask for
  // it.
  _headless = engine.options().headless || !GraphicsContext::current();
  if (_headless) {
    if (!GraphicsContext::UseHeadless()) return;
    // The screen size comes from the options here, and the frame texture is made to that size.
    Screen::Set(engine.options().width, engine.options().height, 96);
    _frame = std::make_unique<RenderTexture>(Screen::width(), Screen::height());
  }
  _available = GraphicsContext::current();
}

RenderService::~RenderService() = default;

bool RenderService::BindScreen() {
  if (!_headless) {
    RenderTexture::BindFramebuffer(0, Screen::width(), Screen::height());
    return true;
  }
  // The texture is made again whenever the screen size has changed, so its old contents are lost.
  // The result of binding it is passed on, and callers skip drawing when it fails.
  if (!_frame || _frame->width() != Screen::width() || _frame->height() != Screen::height())
    _frame = std::make_unique<RenderTexture>(Screen::width(), Screen::height());
  return _frame->BindTarget();
}

void RenderService::DrawShadows() {
  // Cleared first, so an early return leaves no shadow map from the previous frame in use.
  ShadowMap::SetActive(nullptr);
  Light* light = Light::Strongest();
  Camera* camera = Camera::main();
  if (!light || !camera || light->shadows == LightShadows::None || light->shadowStrength <= 0) return;
  // One map, made for the strongest light and the main camera, serves all cameras drawn
  // afterwards. It becomes active only if rendering it succeeded.
  if (_shadowMap.Render(*light, *camera, MeshRenderer::all(), SkinnedMeshRenderer::all())) ShadowMap::SetActive(&_shadowMap);
}

void RenderService::DrawCameras() {
  for (Camera* cam : Camera::allCameras()) {
    bool bound = cam->targetTexture ? cam->targetTexture->BindTarget() : BindScreen();
    // A camera whose target cannot be bound is skipped; the others still draw.
    if (!bound) continue;
    Rect p = cam->pixelRect();
    GLint x = static_cast<GLint>(p.x), y = static_cast<GLint>(p.y);
    GLsizei w = static_cast<GLsizei>(p.width), h = static_cast<GLsizei>(p.height);
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so the scissor box keeps a camera from clearing outside its
    // own rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // Depth clears obey the depth mask; if an earlier draw had left it off, the clear below would
    // not touch the depth buffer.
    glDepthMask(GL_TRUE);
    if (cam->clearFlags == CameraClearFlags::SolidColor) {
      Color c = cam->backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (cam->clearFlags == CameraClearFlags::Depth) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending keeps an opaque target opaque: 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Matrix4 vp = cam->viewProjectionMatrix();
    Frustum view = Frustum::FromMatrix(vp);
    for (MeshRenderer* r : MeshRenderer::all()) {
      if (!cam->Draws(r->object().layer()) || !view.Intersects(r->bounds())) continue;
      r->Draw(vp);
      ++_drawCalls;
    }
    // Skinned meshes are tested by layer only, so those outside the view still cost a draw call.
    for (SkinnedMeshRenderer* r : SkinnedMeshRenderer::all()) {
      if (!cam->Draws(r->object().layer())) continue;
      r->Draw(vp);
      ++_drawCalls;
    }
    // Left off for the flat passes that follow; the next camera turns both on again.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
  }
}

void RenderService::Render(Engine& engine) {
  if (!_available || !GraphicsContext::current()) return;
  _drawCalls = 0;
  // Paired with MarkFrame after drawing. The early return below leaves the frame unmarked.
  _pacer.WaitForRoom();
  if (!BindScreen()) return;
  // The whole screen is cleared because cameras may cover only part of it, or clear nothing
  // themselves.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  DrawShadows();
  DrawCameras();
  ShadowMap::SetActive(nullptr);
  // The last camera may have drawn into its own texture, so the screen is bound again before the
  // canvases.
  BindScreen();
  auto layers = CanvasSystem::Collect(engine, Screen::width(), Screen::height());
  CanvasSystem::Draw(layers, _batcher, Screen::width(), Screen::height());
  // Counted before the immediate and splash passes, which therefore do not appear in the total.
  _drawCalls += _batcher.drawCalls();
  DrawImmediatePass();
  if (!engine.isSplashFinished()) _splash.Draw(_batcher, Time::realtimeSinceStartup(), engine.splashDuration());
  // Off-screen nothing presents the frame, so hand it to the driver here.
  if (_headless) glFlush();
  _pacer.MarkFrame();
  const EngineOptions& o = engine.options();
  // The last frame: the frame limit's, or the one in which the game asked to quit; F12 asks for
  // the frame on the screen at once (a look at a screen in the middle of a run).
  bool last = (o.frames > 0 && Time::frameCount() >= o.frames) || engine.quitting();
  if (!o.screenshot.empty() && (last || Input::GetKeyDown(KeyCode::F12))) SaveScreenshot(o.screenshot);
}

void RenderService::DrawImmediatePass() {
  if (!ImmediateDraw::hasDrawers()) return;
  // Begin and End must enclose the pass, since the callback adds triangles to the batcher while
  // the drawers run.
  _batcher.Begin(Screen::width(), Screen::height());
  ImmediateDraw::RunPass(Screen::height(), [this](const std::vector<UIVertex>& triangles,
                                                  const std::shared_ptr<Texture>& texture) {
    _batcher.Add(triangles, texture, false, {});
  });
  _batcher.End();
}

std::shared_ptr<Texture> RenderService::CaptureFrame() {
  if (!_available || !GraphicsContext::current()) return nullptr;
  if (_headless) {
    if (!_frame) return nullptr;
    _frame->ReadPixels();
    return Texture::FromPixels(_frame->width(), _frame->height(), _frame->pixels());
  }
  // The cast comes first so that the product is computed in size_t rather than int.
  std::vector<std::uint8_t> rgba(static_cast<size_t>(Screen::width()) * Screen::height() * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows are packed without padding, to match the buffer of width * height * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, Screen::width(), Screen::height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return Texture::FromPixels(Screen::width(), Screen::height(), std::move(rgba));
}

bool RenderService::SaveScreenshot(const std::string& path) {
  auto frame = CaptureFrame();
  if (!frame) {
    Log::Error("no frame to write to " + path + " (no graphics)");
    return false;
  }
  // The frame's alpha is whatever blending left; a screenshot is opaque.
  auto& px = frame->EditPixels();
  // Pixels are four bytes in RGBA order, so alpha sits at 3, 7, 11 and so on.
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  std::vector<std::uint8_t> png = frame->EncodeToPNG();
  std::ofstream out(path, std::ios::binary);
  // A file that failed to open fails in write as well, so this one test covers encoding, opening
  // and writing.
  if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    Log::Error("cannot write screenshot " + path);
    return false;
  }
  Log::Info("screenshot written: " + path);
  return true;
}

}  // namespace platform
