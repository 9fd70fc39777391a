/*
 * Fills the component registry with the pause, line-up, jersey, highlights and tutorial menus and
 * with the statistics tabs, together with the handlers that buttons name. Each class is added
 * before its handlers, under a string equal to its class name. Content refers to both kinds of
 * string, so a method can be renamed freely in code as long as its string here stays the same.
 */
#include "ui/MatchScreenTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/MenuHighlights.h"
#include "ui/MenuJerseys.h"
#include "ui/MenuLineUps.h"
#include "ui/MenuPause.h"
#include "ui/MenuTutorial.h"
#include "ui/TabAttempts.h"
#include "ui/TabLineUps.h"
#include "ui/TabMatchStats.h"
#include "ui/TabPlayerStats.h"
#include "ui/TabShooterStats.h"

void RegisterMatchScreenTypes(platform::ComponentRegistry& registry) {
  registry.Add<MenuPause>("MenuPause");
  // The braced list needs one common pair type, so every method in it must share one signature;
  // one with other parameters needs its own AddHandler call. Being a member pointer taken without
  // a cast, an overloaded method would not fit here either.
  for (auto [name, method] : {std::pair{"Pause_Click", &MenuPause::Pause_Click},
                              std::pair{"Next_Click", &MenuPause::Next_Click},
                              std::pair{"Highlights_Click", &MenuPause::Highlights_Click},
                              std::pair{"Playback_Click", &MenuPause::Playback_Click},
                              std::pair{"SkipPlayback_Click", &MenuPause::SkipPlayback_Click},
                              std::pair{"ExtraHalf_Click", &MenuPause::ExtraHalf_Click},
                              std::pair{"Penalties_Click", &MenuPause::Penalties_Click},
                              std::pair{"ExitMatch_Click", &MenuPause::ExitMatch_Click},
                              std::pair{"ExitMatch", &MenuPause::ExitMatch},
                              std::pair{"Menu_Click", &MenuPause::Menu_Click}})
    registry.AddHandler<MenuPause>("MenuPause", name, method);
  registry.Add<MenuLineUps>("MenuLineUps");
  registry.AddHandler<MenuLineUps>("MenuLineUps", "Next_Click", &MenuLineUps::Next_Click);
  registry.Add<MenuJerseys>("MenuJerseys");
  registry.AddHandler<MenuJerseys>("MenuJerseys", "Back_Click", &MenuJerseys::Back_Click);
  // The handler name differs from the method: content says Play_Click and PlayMode_Click runs.
  registry.AddHandler<MenuJerseys>("MenuJerseys", "Play_Click", &MenuJerseys::PlayMode_Click);
  registry.Add<MenuHighlights>("MenuHighlights");
  registry.AddHandler<MenuHighlights>("MenuHighlights", "Exit_Click", &MenuHighlights::Exit_Click);
  registry.AddHandler<MenuHighlights>("MenuHighlights", "Back_Click", &MenuHighlights::Back_Click);
  registry.AddHandler<MenuHighlights>("MenuHighlights", "Next_Click", &MenuHighlights::Next_Click);
  registry.Add<MenuTutorial>("MenuTutorial");
  // The tabs, like the tutorial menu above, are registered without handlers, so no button can call
  // them by name through this registration.
  registry.Add<TabMatchStats>("TabMatchStats");
  registry.Add<TabLineUps>("TabLineUps");
  registry.Add<TabPlayerStats>("TabPlayerStats");
  registry.Add<TabAttempts>("TabAttempts");
  registry.Add<TabShooterStats>("TabShooterStats");
}
