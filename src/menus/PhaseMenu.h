#pragma once
#include "data/Phase.h"
#include "ui/UIMenu.h"

// A page of a tournament's phase tabs: the phase it shows; its tab caption is the phase's
// name, "Play-offs" for both play-off phases.
class PhaseMenu : public UIMenu {
 public:
  Phase phase = Phase::None;

  static std::string CaptionOf(Phase phase);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
};
