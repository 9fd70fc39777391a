#pragma once
#include "data/GameMode.h"
#include "data/MatchData.h"
#include "foundation/Ref.h"
#include "platform/Routine.h"
#include "ui/UIMenu.h"

class ModelViewer;
class SetControl;
class Team;

// The kit screen before kick-off: both teams' kits and the ball picked on previews, then the
// match started in the mode of the play button pressed. The shootout edition opens on it.
class MenuJerseys : public UIMenu {
 public:
  static MenuJerseys* current;
  static void Reset() { current = nullptr; }

  SetControl* set1 = nullptr;
  SetControl* set2 = nullptr;
  SetControl* setBall = nullptr;
  ModelViewer* model1 = nullptr;
  ModelViewer* model2 = nullptr;

  const Ref<MatchData>& match() const;

  void Back_Click();
  void Play_Click(GameMode mode);
  // The play buttons pass their mode as a number.
  void PlayMode_Click(int mode) { Play_Click(static_cast<GameMode>(mode)); }

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The PLAY and back buttons' places, for a report of the screen.
  platform::Routine DoReport();
  void ShowTeam(Team* team, SetControl* set, ModelViewer* viewer, const char* anim, int side);
  void DestroyPreviews();
};
