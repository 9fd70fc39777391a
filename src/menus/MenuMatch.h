#pragma once
#include "platform/Routine.h"
#include "ui/UIMenu.h"

// The hub's match tab: the user's next match (or the last result once nothing continues) and
// the friendly match card. Registers as current.
class MenuMatch : public UIMenu {
 public:
  static MenuMatch* current;
  static void Reset() { current = nullptr; }

  // The competition colours of the cards: the league, the cup and the continental competition.
  static platform::Color GetColor(int gameId);

  void UpdateContent();
  void NextMatch_Click();
  void FriendlyMatch_Click();

  void OnShow() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The next match, the last result and the PLAY button's place, for a report of the screen.
  platform::Routine DoReport();
};
