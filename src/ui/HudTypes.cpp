/*
 * Fills the component registry with the HUD classes, each under a string equal to its class name.
 * HudLink alone also gets a handler, which ties the name Pause_Click to its method. Content refers
 * to these strings, so changing one here breaks the content that uses it.
 */
#include "ui/HudTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/CardHUD.h"
#include "ui/FPS.h"
#include "ui/HudLink.h"
#include "ui/InjuryHUD.h"
#include "ui/RivalHUD.h"
#include "ui/UIBoard.h"
#include "ui/UIEvent.h"
#include "ui/UIInfo.h"
#include "ui/UIRadar.h"
#include "ui/UITimer.h"
#include "ui/UIXP.h"
#include "ui/UserHUD.h"

void RegisterHudTypes(platform::ComponentRegistry& registry) {
  registry.Add<HudLink>("HudLink");
  registry.AddHandler<HudLink>("HudLink", "Pause_Click", &HudLink::Pause_Click);
  registry.Add<UIBoard>("UIBoard");
  registry.Add<UIEvent>("UIEvent");
  registry.Add<UIInfo>("UIInfo");
  registry.Add<UIRadar>("UIRadar");
  registry.Add<UITimer>("UITimer");
  registry.Add<UIXP>("UIXP");
  registry.Add<FPS>("FPS");
  registry.Add<UserHUD>("UserHUD");
  registry.Add<RivalHUD>("RivalHUD");
  registry.Add<CardHUD>("CardHUD");
  registry.Add<InjuryHUD>("InjuryHUD");
}
