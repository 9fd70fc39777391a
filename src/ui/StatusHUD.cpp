/*
 * Shows a marker over one player for a set time. Show activates the object, schedules Hide and
 * fills in the icon and name; OnAfterAnimation then keeps the marker over him and decides which
 * parts are drawn.
 */
#include "ui/StatusHUD.h"

#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/team/Team.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/RivalHUD.h"
#include "ui/UserHUD.h"

void StatusHUD::OnCreate() { Initialize(); }

void StatusHUD::OnStart() { Hide(); }

bool StatusHUD::isShowing() const { return object().activeSelf(); }

void StatusHUD::Show(std::shared_ptr<platform::Sprite> iconSprite, Player& player, float time) {
  object().SetActive(true);
  // A Hide still pending from an earlier call would otherwise end the new showing early.
  CancelInvoke("Hide");
  Invoke("Hide", time, [this] { Hide(); });
  _player = &player;
  if (icon) icon->sprite = std::move(iconSprite);
  if (text) text->text = player.name;
  // The name takes the colours of his side's marker; the icon keeps its own.
  bool userSide = player.team && player.team == Team::userTeam;
  BaseHUD* side = userSide ? static_cast<BaseHUD*>(UserHUD::current) : static_cast<BaseHUD*>(RivalHUD::current);
  // The colours are copied at this moment; if the side has no marker, the name keeps those it had.
  if (side && side->text && text) text->color = side->text->color;
  if (side && side->textOutline && textOutline) textOutline->effectColor = side->textOutline->effectColor;
}

void StatusHUD::Hide() {
  CancelInvoke("Hide");
  object().SetActive(false);
}

void StatusHUD::OnAfterAnimation() {
  Player* p = _player.get();
  bool drawn = !Game::isPlayback();
  ShowIcon(drawn);
  UserHUD* user = UserHUD::current;
  // While the user's marker is following a shot by this same player, his name is left out and only
  // the icon stays.
  bool barOverHim = user && user->isShoting() && p && user->shotPlayer() == p;
  ShowText(drawn && !barOverHim);
  if (p) UpdateTransform(*p);
}
