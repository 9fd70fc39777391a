#pragma once
#include <string>

#include "footballers/PlayerBehaviour.h"
#include "platform/Math.h"

class Jersey;
class TeamData;

// The footballer shown in menus (the model viewer, the pre-match kits, the team pages): a
// player of a team in one of its kits, with a ball at his feet if wanted, blinking now and then.
// Kit editors call the Apply functions again whenever a colour, logo, number or item changes.
class ModelPlayer : public PlayerBehaviour {
 public:
  // The head's turn on the head bone: Euler angles (-90, 0, 90), applied z, x, y.
  static const platform::Quaternion _headRotation;

  PlayerRenderer ball;
  PlayerRenderer shadowBall;
  bool playEyelid = false;
  Ref<TeamData> team;
  Ref<Jersey> jersey;

  bool isModel() const override { return true; }
  Ref<Jersey> GetJersey() override { return jersey; }

  using PlayerBehaviour::SetData;
  // Dresses the model as that player of that team in that kit.
  void SetData(Ref<TeamData> team, Ref<PlayerData> data, Ref<Jersey> jersey);
  void SetJersey(Ref<Jersey> jersey);
  void ApplyJerseyColors();
  void ApplyJerseyLogos();
  void ApplyJerseyNumbers();
  void ApplyAccessories();

  void PlayAnim(const std::string& anim);
  void ShowBall(bool value);
  // Plays the head's "blink" clip, when it has one.
  void PlayEyelidAnim();

  // The head object on the head bone (the one the template came with, or the last one built).
  platform::SceneObject* head() const { return _head.get(); }
  void SetHead(platform::SceneObject& head) { _head = &head; }
  void DestroyHead();

  void OnCreate() override;
  void OnAfterAnimation() override;

 private:
  platform::Weak<platform::SceneObject> _head;
};
