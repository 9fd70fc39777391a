/*
 * Takes the phase of a tournament page from its content and names the page after it.
 */
#include "menus/PhaseMenu.h"

#include "data/PhaseExt.h"
#include "platform/ContentReader.h"

void PhaseMenu::Read(const platform::ContentReader& r) {
  UIMenu::Read(r);
  r.GetEnum("phase", phase,
            {"None", "PlayoffSemiFinals", "PlayoffFinals", "Groups", "RoundOf32", "RoundOf16", "QuarterFinals",
             "SemiFinals", "Final"});
}

std::string PhaseMenu::CaptionOf(Phase phase) { return PhaseExt::IsPlayoff(phase) ? "Play-offs" : PhaseExt::ToName(phase); }

void PhaseMenu::OnCreate() {
  Initialize();
  Hide();
  // The caption is taken once, so changing the phase later does not rename the page.
  menuName = CaptionOf(phase);
}
