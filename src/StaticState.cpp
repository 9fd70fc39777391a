/*
 * Puts the statics of the whole program back to their start-up values, so that one process can run
 * several engines in turn without the first leaving traces for the next. The single function calls
 * one reset per module, from the game through the records and the storage to the engine layer, and
 * ends by registering the game with the engine again. The list is kept by hand: a module that
 * gains static state needs its own line here, or its old value survives the reset.
 */
#include "StaticState.h"

#include "ads/AdManager.h"
#include "ads/MediationAd.h"
#include "ads/VideoAd.h"
#include "app/App.h"
#include "app/GameHooks.h"
#include "app/GameIdentity.h"
#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "data/RegionInfo.h"
#include "data/SavedGames.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "data/players/PosInfo.h"
#include "devscenes/Ball2.h"
#include "devscenes/Benchmark.h"
#include "footballers/PlayerLoader.h"
#include "footballers/PlayerCircle.h"
#include "footballers/TouchControl.h"
#include "footballers/input/EyeJoy.h"
#include "footballers/player/GoalTarget.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/Joystick.h"
#include "foundation/FilePath.h"
#include "foundation/util/Drawing.h"
#include "match/Game.h"
#include "match/OffsideManager.h"
#include "match/team/PD.h"
#include "match/ball/GhostBall.h"
#include "match/ball/Projection.h"
#include "match/field/SideManager.h"
#include "match/officials/RefereeCreator.h"
#include "ui/UIShootout.h"
#include "match/stadium/CullingManager.h"
#include "match/team/PointManager.h"
#include "match/team/Team.h"
#include "menus/MenuFriendlyMatch.h"
#include "menus/MenuHome.h"
#include "menus/MenuLoadGame.h"
#include "menus/MenuNewGame.h"
#include "menus/MenuPlayerList.h"
#include "menus/MenuQuickMatch.h"
#include "menus/MenuTeamSelection.h"
#include "menus/MenuMain.h"
#include "menus/MenuMatch.h"
#include "menus/MenuNextMatch.h"
#include "menus/MenuOrgs.h"
#include "menus/MenuStartMatch.h"
#include "menus/SettingsPanel.h"
#include "menus/TeamTypes.h"
#include "menus/SimulationPanel.h"
#include "menus/BoardSlot.h"
#include "menus/MenuDraw.h"
#include "menus/MenuDrawGroups.h"
#include "menus/MenuDrawTeams.h"
#include "menus/MenuFixture.h"
#include "menus/MenuRounds.h"
#include "menus/MenuStandings.h"
#include "menus/MenuStats.h"
#include "menus/MenuStatus.h"
#include "menus/PositioningPanel.h"
#include "menus/TabGroups.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsEditor.h"
#include "menus/TacticsPanel.h"
#include "data/players/TacticalPoint.h"
#include "platform/Animator.h"
#include "platform/Assert.h"
#include "platform/AudioListener.h"
#include "platform/Camera.h"
#include "platform/ClipPlayer.h"
#include "platform/Content.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/ImmediateDraw.h"
#include "platform/Input.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/Preferences.h"
#include "platform/QualitySettings.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/Screen.h"
#include "platform/ShadowMap.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/DialogBox.h"
#include "ui/DraggableObj.h"
#include "ui/Icon.h"
#include "ui/Navbar.h"
#include "ui/QuickMenu.h"
#include "ui/LoadingScreen.h"
#include "ui/MenuHighlights.h"
#include "ui/MenuJerseys.h"
#include "ui/MenuLineUps.h"
#include "ui/MenuPause.h"
#include "ui/TabLineUps.h"
#include "ui/UI.h"
#include "ui/CardHUD.h"
#include "ui/FPS.h"
#include "ui/InjuryHUD.h"
#include "ui/RivalHUD.h"
#include "ui/UIBoard.h"
#include "ui/UIEvent.h"
#include "ui/UIInfo.h"
#include "ui/UIRadar.h"
#include "ui/UITimer.h"
#include "ui/UIXP.h"
#include "ui/UserHUD.h"

// Left out on purpose: the caches of loaded content (textures, models, fonts, shaders,
// controllers), whose entries are the files themselves and live only while someone holds them,
// the graphics context, which its window owns, and the counter of sound ids, which must never
// hand out an id twice.
void ResetStaticState() {
  // Components publish themselves through statics, as AdManager does with its current pointer.
  // Clearing those under a running engine would leave the components alive but out of reach:
  // AdManager::current would be null while the manager still held a waiting request. The engine
  // therefore has to be destroyed first, which lets each component's OnDestroy run before its
  // statics are cleared.
  DEBUG_ASSERT(!platform::Engine::current, "static state is reset only while no engine runs");

  // The game: match, footballers, interface, menus, developer scenes.
  Benchmark::Reset();
  // The game's modules come before the engine layer they are built on, so a reset in this block
  // still finds the platform's statics as the last run left them. Keep that order when adding a
  // line.
  Ball2::Reset();
  Game::Reset();
  Team::Reset();
  PointManager::Reset();
  SideManager::Reset();
  GhostBall::Reset();
  OffsideManager::Reset();
  PD::Reset();
  Projection::Reset();
  CullingManager::Reset();
  RefereeCreator::Reset();
  UIShootout::Reset();
  PlayerLoader::Reset();
  TouchControl::Reset();
  PlayerCircle::Reset();
  GoalTarget::Reset();
  InputManager::Reset();
  Joystick::Reset();
  EyeJoy::Reset();
  SettingsPanel::Reset();
  MenuHome::Reset();
  MenuLoadGame::Reset();
  MenuNewGame::Reset();
  MenuTeamSelection::Reset();
  MenuPlayerList::Reset();
  MenuQuickMatch::Reset();
  MenuFriendlyMatch::Reset();
  MenuMain::Reset();
  MenuOrgs::Reset();
  MenuMatch::Reset();
  MenuNextMatch::Reset();
  MenuStartMatch::Reset();
  SimulationPanel::Reset();
  // The calendar, competition, draw and tactics screens.
  MenuFixture::Reset();
  MenuStandings::Reset();
  MenuStats::Reset();
  MenuStatus::Reset();
  MenuRounds::Reset();
  TabGroups::Reset();
  MenuDraw::Reset();
  MenuDrawTeams::Reset();
  MenuDrawGroups::Reset();
  TacticsPanel::Reset();
  PositioningPanel::Reset();
  TacticsEditor::Reset();
  // A few classes name this step ResetData instead of Reset, here and further down, and the team
  // types use a free function. A search for "::Reset()" alone does not find them all.
  TacticalPlayer::ResetData();
  BoardSlot::ResetData();
  ResetTeamTypes();
  // Clears only the pointer to the current manager. The rotation index, the loading flags and the
  // waiting callback are members of the component and go away with it, so they need no reset.
  AdManager::Reset();
  MediationAd::Reset();
  VideoAd::Reset();
  TacticalPoint::ResetData();
  UI::Reset();
  MenuPause::Reset();
  MenuLineUps::Reset();
  MenuJerseys::Reset();
  MenuHighlights::Reset();
  TabLineUps::Reset();
  UIRadar::Reset();
  UIBoard::Reset();
  UIEvent::Reset();
  UIInfo::Reset();
  UITimer::Reset();
  UIXP::Reset();
  FPS::Reset();
  UserHUD::Reset();
  RivalHUD::Reset();
  CardHUD::Reset();
  InjuryHUD::Reset();
  BlackScreen::Reset();
  LoadingScreen::Reset();
  DialogBox::Reset();
  Navbar::Reset();
  QuickMenu::Reset();
  Icon::Reset();
  DraggableObj::Reset();

  // The records.
  User::Reset();
  // Statics such as User::isQuickGame or GameSettings::data belong to no engine, so destroying one
  // does not by itself put them back. The stadium benchmark sets both before it loads its scene.
  SavedGames::Reset();
  GameSettings::Reset();
  TeamProfile::Reset();
  TeamTactics::Reset();
  NameDB::Reset();
  PlayerData::Reset();
  PosInfo::ResetData();
  RegionInfo::Reset();

  // Storage and application state.
  App::Reset();
  // The storage root is process-wide as well: the start-up benchmark points it at a temporary
  // directory through FilePath::SetRoot.
  FilePath::Reset();
  Drawing::Reset();

  // The engine layer.
  platform::Time::Reset();
  // From here on the statics belong to the platform code and are shared by the engines that run
  // one after another in a process. A value left behind would become a starting condition of the
  // next engine.
  platform::Input::Reset();
  platform::Random::Reset();
  platform::Physics::ResetSettings();
  platform::AudioListener::Reset();
  platform::QualitySettings::Reset();
  platform::RenderSettings::Reset();
  platform::Screen::Reset();
  platform::ShadowMap::Reset();
  platform::ImmediateDraw::Reset();
  platform::Camera::Reset();
  platform::Light::Reset();
  platform::MeshRenderer::Reset();
  platform::SkinnedMeshRenderer::Reset();
  platform::Texture::Reset();
  platform::Animator::Reset();
  platform::ClipPlayer::Reset();
  platform::Content::Reset();
  platform::Preferences::Reset();
  platform::Device::Reset();
  platform::Log::Reset();

  // The start-up state includes the game introduced to the engine and its hooks handed over.
  GameIdentity::Register();
  // Both registrations stand after the last reset, so that no reset in this function can undo what
  // they hand to the engine. The benchmarks' main calls them again right after this function, so
  // registering twice in a row has to work.
  GameHooks::Register();
}
