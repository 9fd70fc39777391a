#pragma once
#include "ui/UIComponent.h"

// The persistent black cover: up at once, then fading out, to hide camera cuts and screen
// changes.
class BlackScreen : public UIComponent {
 public:
  static BlackScreen* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  static void Fade(bool isFast);
  static void Close();
  static bool isShowing();

  void OnCreate() override;
  void OnDestroy() override;

 private:
  platform::Routine DoFade(bool isFast);
  void CloseCover();
};
