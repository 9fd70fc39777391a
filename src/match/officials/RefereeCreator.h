#pragma once
#include <vector>

#include "data/GameMode.h"
#include "platform/Component.h"

class Goal;

// A spawn marker of one match official; the markers of the scene register in one list.
class RefereeCreator : public platform::Component {
 public:
  Goal* goal = nullptr;
  std::vector<GameMode> gameModes;

  static const std::vector<RefereeCreator*>& creators() { return _creators; }
  // Before the match scene loads: the marker list is emptied.
  static void Initialize();
  // Start-up state again: no creators.
  static void Reset() { _creators.clear(); }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static std::vector<RefereeCreator*> _creators;
};
