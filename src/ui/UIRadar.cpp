#include "ui/UIRadar.h"

#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "platform/ContentReader.h"
#include "platform/RectTransform.h"

UIRadar* UIRadar::current = nullptr;

void UIRadar::Read(const platform::ContentReader& r) {
  r.Get("scale", scale);
  r.Get("borderSize", borderSize);
}

void UIRadar::OnCreate() {
  current = this;
  Initialize();
}

void UIRadar::OnDestroy() {
  if (current == this) current = nullptr;
}

void UIRadar::AddBall(Ball* ball) {
  _ball = ball;
  platform::Transform* icon = transform().Find("ball");
  _ballIcon = icon ? icon->object().GetComponent<platform::RectTransform>() : nullptr;
}

void UIRadar::UpdateSize() {
  Pitch* pitch = Game::pitch.get();
  if (!rectTransform || !pitch) return;
  rectTransform->SetSizeDelta({2 * borderSize + scale * pitch->length, 2 * borderSize + scale * pitch->width});
}

// Placed after the ball has moved in the frame; the panel's centre is the pitch's centre.
void UIRadar::OnAfterAnimation() {
  Ball* ball = _ball.get();
  if (!ball || !_ballIcon) return;
  platform::Vector3 p = ball->position();
  _ballIcon->SetAnchoredPosition({p.x * scale, p.z * scale});
}
