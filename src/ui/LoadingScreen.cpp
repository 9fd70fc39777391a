/*
 * Shows a spinner overlay and runs its work in routines on the overlay object. Show starts the
 * spin loop and, if given a callback, a delayed call; LoadScene starts a delayed load and a
 * watcher that closes the overlay when the load ends. The static calls act on the current instance
 * and do nothing without one.
 */
#include "ui/LoadingScreen.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/DialogBox.h"
#include "ui/UI.h"

using namespace platform;

LoadingScreen* LoadingScreen::current = nullptr;

void LoadingScreen::OnCreate() {
  current = this;
  Initialize();
  // The routines run on this object, so it has to outlive the scene change they wait for.
  Engine::current->KeepAcrossLoads(object());
  _text = UI::FindText(this, "text");
  _icon1 = UI::FindChild(this, "icon_1");
  _icon2 = UI::FindChild(this, "icon_2");
  for (auto [part, found] :
       {std::pair{"text", _text != nullptr}, {"icon_1", _icon1 != nullptr}, {"icon_2", _icon2 != nullptr}})
    if (!found) Log::Warning(std::string("the loading overlay has no child \"") + part + "\": it shows without it");
  Hide();
}

void LoadingScreen::OnDestroy() {
  if (current == this) current = nullptr;
}

// Without an overlay the callback never runs. Nothing here closes the overlay after the callback;
// that takes a call to Stop.
void LoadingScreen::Show(float time, std::function<void()> callback, bool showText) {
  LoadingScreen* self = current;
  if (!self) return;
  if (!self->isShowing()) self->UIMenu::Show();
  // One spin loop is enough: a second would turn the icons at double speed.
  if (!self->_loading) self->StartRoutine(self->DoLoading());
  if (callback) self->StartRoutine(self->DoDelayedCall(time, std::move(callback)));
  ShowText(showText);
}

void LoadingScreen::LoadScene(float time, const std::string& scene, bool async) {
  LoadingScreen* self = current;
  if (!self) return;
  if (!self->isShowing()) self->UIMenu::Show();
  self->_scene = scene;
  self->_async = async;
  // Drops the handle of an earlier load, whose finished state the watcher would otherwise take for
  // this one's.
  self->_load.reset();
  self->StartRoutine(self->DoDelayedLoad(time));
  self->StartRoutine(self->DoWatchLoad());
}

void LoadingScreen::Stop() {
  if (current) current->Close();
}

void LoadingScreen::ShowText(bool show) {
  if (current && current->_text) current->_text->object().SetActive(show);
}

bool LoadingScreen::isLoading() { return current && current->isShowing(); }

// The icons turn in opposite directions, the first 2.25 times as fast as the second (450 against
// 200).
void LoadingScreen::Spin() {
  float dt = App::deltaTime();
  if (_icon1) _icon1->Rotate(Vector3(0, 0, -1), dt * 450);
  if (_icon2) _icon2->Rotate(Vector3(0, 0, 1), dt * 200);
}

Routine LoadingScreen::DoLoading() {
  _loading = true;
  while (canvas && canvas->enabled()) {
    Spin();
    co_await NextFrame();
  }
  _loading = false;
}

Routine LoadingScreen::DoDelayedCall(float time, std::function<void()> callback) {
  co_await WaitRealSeconds{time};
  callback();
}

// The scene name and mode are read after the wait, so a LoadScene call made meanwhile changes what
// is loaded here.
Routine LoadingScreen::DoDelayedLoad(float time) {
  co_await WaitRealSeconds{time};
  auto& scenes = Engine::current->scenes();
  _load = _async ? scenes.LoadSceneAsync(_scene) : scenes.LoadScene(_scene);
}

Routine LoadingScreen::DoWatchLoad() {
  for (;;) {
    Scene* active = Engine::current->scenes().activeScene();
    bool done = (_load && _load->isDone()) || (!_async && active && active->name() == _scene);
    // Also ends when the overlay was closed from elsewhere, so the watcher does not run on behind
    // a hidden canvas.
    if (!canvas || !canvas->enabled() || done) {
      Stop();
      // A scene that is not there never becomes active: the overlay must not wait for it.
      if (_load && _load->failed()) ReportFailedLoad(_load->scene());
      co_return;
    }
    // Turns the icons only when DoLoading is not already doing so in the same frame.
    if (!_loading) Spin();
    co_await NextFrame();
  }
}

void LoadingScreen::ReportFailedLoad(const std::string& scene) {
  Log::Error("the scene \"" + scene + "\" could not be loaded");
  DialogBox::Show("Loading error!\nScene \"" + scene + "\" could not be loaded.", DialogButton::Ok, {});
}
