/*
 * Draws a start-up logo from a small tree of UI objects built in code. The first Draw with any
 * opacity builds the tree, and later ones reuse it, changing only the alpha of the group at its
 * root. The tree is collected and drawn directly at the current screen size, so it needs no scene.
 */
#include "platform/SplashScreen.h"

#include <cctype>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/CanvasSystem.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace platform {

namespace {
constexpr double kFadeSeconds = 0.25;
const Color kNavy{0.043f, 0.090f, 0.180f, 1};
const Color kNavyDeep{0.020f, 0.047f, 0.110f, 1};
const Color kLime{0.78f, 0.96f, 0.20f, 1};

SceneObject& Child(SceneObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                   Vector2 size) {
  auto owned = std::make_unique<SceneObject>(name);
  SceneObject& o = *owned;
  // Ownership passes to the parent here; the reference stays good because the object itself does
  // not move.
  parent.AttachChild(std::move(owned));
  RectTransform& rt = o.AddComponent<RectTransform>();
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return o;
}

std::string Capitals(std::string text) {
  // toupper is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

SplashScreen::SplashScreen(std::string title) : _title(std::move(title)) {}
// Defined here, where SceneObject is complete, because unique_ptr needs the full type to delete
// it.
SplashScreen::~SplashScreen() = default;

float SplashScreen::Opacity(double time, double duration) {
  if (time >= duration) return 0;
  double left = duration - time;
  // For a splash of 2 seconds, time 1.9 leaves 0.1, so the opacity is 0.1 / 0.25 = 0.4. A splash
  // shorter than the fade starts below full opacity.
  return static_cast<float>(left >= kFadeSeconds ? 1.0 : left / kFadeSeconds);
}

// A detached tree (in no scene), so no component hook ever runs on it.
void SplashScreen::Build() {
  _root = std::make_unique<SceneObject>("Splash");
  _root->AddComponent<RectTransform>();
  _root->AddComponent<Canvas>();
  _root->AddComponent<CanvasGroup>();
  SceneObject& back = Child(*_root, "back", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Image& bg = back.AddComponent<Image>();
  bg.color = kNavy;
  bg.gradient = Image::Gradient::Vertical;
  bg.gradientColor = kNavyDeep;

  SceneObject& mark = Child(*_root, "mark", {0.5f, 0.5f}, {0.5f, 0.5f}, {-218, 0}, {72, 72});
  Image& ball = mark.AddComponent<Image>();
  ball.color = kLime;
  // Half of the 72 unit side, which rounds the square into a full circle.
  ball.cornerRadius = 36;
  SceneObject& core = Child(mark, "core", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
  Image& patch = core.AddComponent<Image>();
  patch.color = kNavy;
  patch.cornerRadius = 9;
  // Turns the rounded square on its corner, making a diamond inside the ball.
  core.transform().Rotate({0, 0, 1}, 45);

  SceneObject& word = Child(*_root, "word", {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 0}, {420, 100});
  Text& title = word.AddComponent<Text>();
  title.text = Capitals(_title);
  title.weight = "ExtraBold";
  title.italic = true;
  title.fontSize = 72;
  title.alignment = TextAnchor::MiddleLeft;
  title.wrap = false;
}

void SplashScreen::Draw(UIBatcher& batcher, double time, double duration) {
  float opacity = Opacity(time, duration);
  // Once faded out, nothing is built or collected.
  if (opacity <= 0) return;
  if (!_root) Build();
  _root->GetComponent<CanvasGroup>()->alpha = opacity;
  std::vector<CanvasSystem::Layer> layers;
  CanvasSystem::CollectTree(*_root, Screen::width(), Screen::height(), layers);
  CanvasSystem::Draw(layers, batcher, Screen::width(), Screen::height());
}

}  // namespace platform
