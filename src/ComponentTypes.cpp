/*
 * Ties the names that authored content uses to the game's C++ component classes, so that a scene
 * can be built from data. One function fills the registry it is given: single classes are added
 * line by line, groups of them through helpers that live in their own modules, and a few methods
 * are bound by name as handlers. It keeps no state of its own. It has to run before the first
 * scene is loaded, as in the stadium benchmark, which calls it right after making the engine and
 * loads "_game" later.
 */
#include "ComponentTypes.h"

#include "ads/AdComponents.h"
#include "ads/BannerControl.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/input/EyeJoy.h"
#include "footballers/input/Joystick.h"
#include "footballers/input/VirtualButton.h"
#include "footballers/LookController.h"
#include "footballers/ModelPlayer.h"
#include "footballers/PlayerBehaviour.h"
#include "footballers/PlayerLoader.h"
#include "footballers/TextLabel.h"
#include "app/Init.h"
#include "foundation/geometry/PointControl.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/PlayerCircle.h"
#include "footballers/TouchControl.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/GkController.h"
#include "footballers/player/GoalTarget.h"
#include "footballers/player/Player.h"
#include "footballers/player/PlayerAI.h"
#include "match/GameSystem.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"
#include "match/ball/GhostBall.h"
#include "match/ball/Projection.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "footballers/input/ShootoutController.h"
#include "match/officials/Referee.h"
#include "ui/UIShootout.h"
#include "match/officials/RefereeCreator.h"
#include "match/officials/RefereeMotor.h"
#include "match/replay/Recorder.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/BallPoint.h"
#include "match/team/PlayerPoint.h"
#include "match/team/PointGroup.h"
#include "match/team/PointManager.h"
#include "match/team/MatchStarter.h"
#include "match/team/PD.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "ui/HudTypes.h"
#include "foundation/geometry/PolygonControl.h"
#include "devscenes/DevSceneTypes.h"
#include "devscenes/Benchmark.h"
#include "devscenes/HubDemo.h"
#include "devscenes/TeamDemo.h"
#include "devscenes/WidgetGallery.h"
#include "foundation/util/Destroyer.h"
#include "match/stadium/CullingBox.h"
#include "match/stadium/CullingManager.h"
#include "match/stadium/RendererCulling.h"
#include "match/stadium/RoboCam.h"
#include "match/stadium/SpriteAnimator.h"
#include "menus/HomeComponents.h"
#include "menus/HubTypes.h"
#include "menus/SettingsPanel.h"
#include "menus/TeamTypes.h"
#include "platform/ComponentRegistry.h"
#include "platform/ModelMesh.h"
#include "ui/BlackScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/MatchScreenTypes.h"
#include "ui/UI.h"
#include "ui/WidgetTypes.h"

// Nothing here finds types by itself: a new component needs a line in this function or in one of
// the helpers it calls. The string is the key and the template argument the class, and the
// compiler does not compare the two. A class can therefore be renamed without touching content as
// long as its string stays, while a changed string cuts off the content that uses the old one.
void RegisterComponentTypes(platform::ComponentRegistry& registry) {
  registry.Add<Init>("Init");
  registry.Add<PolygonControl>("PolygonControl");
  registry.Add<PointControl>("PointControl");
  registry.Add<Destroyer>("Destroyer");
  registry.Add<PlayerLoader>("PlayerLoader");
  registry.Add<PlayerBehaviour>("PlayerBehaviour");
  registry.Add<ModelPlayer>("ModelPlayer");
  registry.Add<LookController>("LookController");
  registry.Add<TextLabel>("TextLabel");
  registry.Add<SettingsPanel>("SettingsPanel");
  // The Register... helpers fill the same registry, so a name missing from this list may be added
  // by one of them; look there before adding it a second time.
  RegisterHomeComponents(registry);
  registry.Add<UI>("UI");
  registry.Add<LoadingScreen>("LoadingScreen");
  registry.Add<BlackScreen>("BlackScreen");
  RegisterWidgetTypes(registry);
  RegisterMatchScreenTypes(registry);
  RegisterHubTypes(registry);
  RegisterTeamTypes(registry);
  // Covers AdManager, MediationAd and VideoAd only. BannerControl is not among them, which is why
  // it and its handlers are added separately below.
  RegisterAdComponents(registry);
  registry.Add<BannerControl>("BannerControl");
  // A handler is found by two strings, the component's name and the method's. The compiler checks
  // the member pointer but not the strings, so a typing error in them still builds. The first
  // string has to match the name given to Add for the same class.
  registry.AddHandler<BannerControl>("BannerControl", "Open_Click", &BannerControl::Open_Click);
  registry.AddHandler<BannerControl>("BannerControl", "Dismiss_Click", &BannerControl::Dismiss_Click);

  // The match scene.
  registry.Add<platform::ModelMesh>("ModelMesh");
  registry.Add<Pitch>("Pitch");
  registry.Add<SideManager>("SideManager");
  registry.Add<Goal>("Goal");
  registry.Add<Ball>("Ball");
  registry.Add<GhostBall>("GhostBall");
  registry.Add<Projection>("Projection");
  registry.Add<GameSystem>("GameSystem");
  registry.Add<OffsideManager>("OffsideManager");
  registry.Add<Team>("Team");
  // team
  registry.Add<PositionManager>("PositionManager");
  registry.Add<PD>("PD");
  registry.Add<MatchStarter>("MatchStarter");
  registry.Add<PointManager>("PointManager");
  registry.Add<PointGroup>("PointGroup");
  registry.Add<BallPoint>("BallPoint");
  registry.Add<PlayerPoint>("PlayerPoint");
  registry.Add<RefereeCreator>("RefereeCreator");
  registry.Add<Referee>("Referee");
  registry.Add<RefereeMotor>("RefereeMotor");
  registry.Add<ShootoutController>("ShootoutController");
  registry.Add<UIShootout>("UIShootout");
  // The jump control has a handler for press and one for release, while glove and foot are bound
  // for the press alone. A release handler for those two would need its own method and its own
  // line here.
  registry.AddHandler<UIShootout>("UIShootout", "OnJumpDown", &UIShootout::OnJumpDown);
  registry.AddHandler<UIShootout>("UIShootout", "OnJumpUp", &UIShootout::OnJumpUp);
  registry.AddHandler<UIShootout>("UIShootout", "OnGloveDown", &UIShootout::OnGloveDown);
  registry.AddHandler<UIShootout>("UIShootout", "OnFootDown", &UIShootout::OnFootDown);
  registry.Add<Recorder>("Recorder");
  registry.Add<CrowdSystem>("CrowdSystem");
  registry.Add<CameraController>("CameraController");
  registry.Add<InputManager>("InputManager");
  registry.Add<VirtualButton>("VirtualButton");
  registry.Add<Joystick>("Joystick");
  registry.Add<EyeJoy>("EyeJoy");
  registry.Add<CharacterLocomotion>("CharacterLocomotion");
  registry.Add<Player>("Player");
  registry.Add<BallController>("BallController");
  registry.Add<CharacterMotor>("CharacterMotor");
  registry.Add<TouchControl>("TouchControl");
  registry.Add<PlayerCircle>("PlayerCircle");
  RegisterHudTypes(registry);

  // Footballers on the pitch: the frame loop's sibling components.
  registry.Add<PlayerAI>("PlayerAI");
  registry.Add<GkController>("GkController");
  registry.Add<GoalTarget>("GoalTarget");

  // Crowd and stadium culling.
  registry.Add<SpriteAnimator>("SpriteAnimator");
  registry.Add<RoboCam>("RoboCam");
  registry.Add<CullingBox>("CullingBox");
  registry.Add<CullingManager>("CullingManager");
  registry.Add<RendererCulling>("RendererCulling");
  // Content is not the only way to this component: the stadium benchmark attaches it in code with
  // AddComponent and then sets its cam before activating the object.
  registry.Add<Benchmark>("Benchmark");
  RegisterDevSceneTypes(registry);
  registry.Add<HubDemo>("HubDemo");
  registry.Add<TeamDemo>("TeamDemo");
  registry.Add<WidgetGallery>("WidgetGallery");
}
