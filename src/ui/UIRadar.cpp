/*
 * Keeps a marker for the ball and one per added footballer, and moves them after the frame's
 * animation while the radar is shown. Show holds the visibility in a flag beside the canvas state,
 * and the update tests that flag. Adding footballers also schedules a reorder that lifts the
 * ball's icon above their dots.
 */
#include "ui/UIRadar.h"

#include "app/App.h"
#include "data/GameSettings.h"
#include "data/Weather.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "ui/UI.h"

using namespace platform;

UIRadar* UIRadar::current = nullptr;

namespace {
// The pitch lines: white, or yellow on snow, both a little see-through.
Color LinesColor(bool snow) {
  Color c = Color::White();
  ContentReader::ParseColor(snow ? "FFD900" : "FFFFFF", c);
  // Set after the parse so that the parsed colour cannot replace it.
  c.a = UIRadar::kLinesAlpha;
  return c;
}
}  // namespace

void UIRadar::Read(const ContentReader& r) {
  r.Get("scale", scale);
  r.Get("borderSize", borderSize);
}

void UIRadar::OnCreate() {
  current = this;
  Initialize();
  players.clear();
}

void UIRadar::OnStart() { SetVisibility(App::isKVZ()); }

void UIRadar::OnDestroy() {
  if (current == this) current = nullptr;
}

void UIRadar::Show(bool value) {
  _shown = value;
  if (canvas) canvas->SetEnabled(value);
}

bool UIRadar::isShown() const { return _shown; }

void UIRadar::UpdateSize() {
  Pitch* pitch = Game::pitch.get();
  if (!rectTransform || !pitch) return;
  // The margin counts on both sides: with scale 2, border 5 and a pitch of 105 by 68 the panel
  // becomes 220 by 146.
  rectTransform->SetSizeDelta({2 * borderSize + scale * pitch->length, 2 * borderSize + scale * pitch->width});
}

void UIRadar::ApplyGameSettings(const GameSettings& settings) { Show(settings.showRadar); }

void UIRadar::AddBall(Ball* b) {
  ball = std::make_unique<RadarObj>(UI::FindImage(this, "ball"), UI::FindRect(this, "ball"), b, scale);
}

void UIRadar::AddPlayer(Player& player) {
  Image* icon = UI::FindImage(this, "player");
  // An empty list means the authored icon is still free for the first footballer; later ones get a
  // copy under the radar's own transform.
  if (icon && !players.empty() && Engine::current) {
    SceneObject* copy = Engine::current->Instantiate(icon->object(), &transform());
    icon = copy ? copy->GetComponent<Image>() : nullptr;
  }
  if (icon && player.team) icon->color = player.team->color1();
  // A marker is added even when no icon was found, so the list keeps one entry per call.
  players.emplace_back(icon, icon ? icon->GetComponent<RectTransform>() : nullptr, &player, scale);
  // Each added footballer restarts the delay, so a whole squad added in one go causes a single
  // reorder, one second after the last of them.
  CancelInvoke("ResetBallIndex");
  Invoke("ResetBallIndex", kBallIndexDelay, [this] { ResetBallIndex(); });
}

void UIRadar::ResetBallIndex() {
  Transform* icon = UI::FindChild(this, "ball");
  if (ball && icon) icon->SetSiblingIndex(kBallIndex);
}

void UIRadar::OnGameStarted() { UI::SetValue(this, "lines", LinesColor(Game::weather() == Weather::Snowy)); }

// Placed after everything has moved in the frame.
void UIRadar::OnAfterAnimation() {
  // Markers stand still while hidden and catch up on the first pass after the radar is shown
  // again.
  if (!_shown) return;
  if (ball) ball->UpdatePosition();
  for (RadarObj& marker : players) marker.UpdatePosition();
}
