#include "ComponentTypes.h"

#include "ads/BannerControl.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/PlayerLoader.h"
#include "footballers/input/EyeJoy.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/Joystick.h"
#include "footballers/input/VirtualButton.h"
#include "foundation/Init.h"
#include "foundation/geometry/PointControl.h"
#include "foundation/geometry/PolygonControl.h"
#include "foundation/util/Destroyer.h"
#include "menus/SettingsPanel.h"
#include "platform/ComponentRegistry.h"
#include "ui/BlackScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/UI.h"

void RegisterComponentTypes(platform::ComponentRegistry& registry) {
  registry.Add<Init>("Init");
  registry.Add<PolygonControl>("PolygonControl");
  registry.Add<PointControl>("PointControl");
  registry.Add<Destroyer>("Destroyer");
  registry.Add<PlayerLoader>("PlayerLoader");
  registry.Add<SettingsPanel>("SettingsPanel");
  registry.Add<UI>("UI");
  registry.Add<LoadingScreen>("LoadingScreen");
  registry.Add<BlackScreen>("BlackScreen");
  registry.Add<BannerControl>("BannerControl");
  registry.AddHandler<BannerControl>("BannerControl", "Open_Click", &BannerControl::Open_Click);
  registry.AddHandler<BannerControl>("BannerControl", "Dismiss_Click", &BannerControl::Dismiss_Click);

  // Match input and locomotion.
  registry.Add<InputManager>("InputManager");
  registry.Add<VirtualButton>("VirtualButton");
  registry.Add<Joystick>("Joystick");
  registry.Add<EyeJoy>("EyeJoy");
  registry.Add<CharacterMotor>("CharacterMotor");
  registry.Add<CharacterLocomotion>("CharacterLocomotion");
}
