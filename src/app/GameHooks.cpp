/*
 * Connects lower layers to the game through function pointers, so those layers can ask without
 * naming the game's classes. Register only stores the pointers; the small adapters above it run
 * when a layer asks, and cope with a settings panel or benchmark that does not exist at that
 * moment.
 */
#include "app/GameHooks.h"

#include "app/App.h"
#include "data/Formation.h"
#include "data/GameSettings.h"
#include "data/KitSource.h"
#include "data/SavedGames.h"
#include "devscenes/Benchmark.h"
#include "footballers/PlayerLoader.h"
#include "foundation/geometry/PolygonControl.h"
#include "foundation/util/ScreenValues.h"
#include "match/Game.h"
#include "match/stadium/CullingManager.h"
#include "menus/SettingsPanel.h"
#include "ui/UI.h"

namespace {
const KitSource* RunningKitSource() { return PlayerLoader::current; }

const std::vector<HUDColorInfo>* SettingsPanelPalette() {
  // The pointer leads into the live panel, so it must not be kept past the panel's life.
  return SettingsPanel::current ? &SettingsPanel::current->hudColors : nullptr;
}

void SetScreenValue(const platform::Component* parent, const std::string& childPath, const UIValue& value) {
  UI::SetValue(parent, childPath, value);
}

CullingManager::CameraOverride BenchmarkCamera() {
  CullingManager::CameraOverride o;
  o.active = Benchmark::isActive;
  Benchmark* b = Benchmark::current.get();
  o.camera = b ? b->cam : nullptr;
  // With no benchmark object, culling stays on.
  o.cullingOn = !b || b->isCullingOn();
  return o;
}
}  // namespace

void GameHooks::Register() {
  KitSource::SetFinder(&RunningKitSource);
  GameSettings::SetMatchCheck(&Game::isActive);
  GameSettings::SetHUDPalette(&SettingsPanelPalette);
  ScreenValues::SetSetter(&SetScreenValue);
  SavedGames::SetUidSource(&App::uid);
  PolygonControl::SetMobileCheck(&App::isMobile);
  CullingManager::SetCameraOverride(&BenchmarkCamera);
  Formation::SetEditionCheck(&App::isQDN);
}
