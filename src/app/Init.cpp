/*
 * Runs start-up in two stages. OnCreate sets up files, application state, settings, regions and
 * saves. OnFrame then waits for the splash, starts the background reads and hands LoadingStep to
 * the overlay; LoadingStep ends by opening the first scene. Without an overlay it runs directly in
 * that frame.
 */
#include "app/Init.h"

#include "app/App.h"
#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "data/RegionInfo.h"
#include "data/SavedGames.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerDataList.h"
#include "foundation/FileManager.h"
#include "foundation/ResourcesManager.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "ui/LoadingScreen.h"

using namespace platform;

namespace {
const char* const kShippedNames = "Data/ndb";
const char* const kShippedPlayers = "Data/players";
}  // namespace

void Init::Read(const ContentReader& r) {
  r.GetEnum("appType", appType, {"KVZ", "QDN"});
  r.Get("validNdbDate", validNdbDate);
  r.Get("adsActive", adsActive);
  r.Get("mobileSimulation", mobileSimulation);
}

void Init::OnCreate() {
  _loadOk = false;
  FileManager::Initialize();
  App::Initialize(appType, adsActive, mobileSimulation);
  GameSettings::Initialize();
  RegionInfo::Initialize();
  SavedGames::Initialize();
}

void Init::OnFrame() {
  if (_loadOk || !Engine::current->isSplashFinished()) return;
  // Set before the work starts, so later frames cannot start it again; it means that loading has
  // begun, not that it has finished.
  _loadOk = true;
  if (!LoadingScreen::current) {
    Log::Warning("the start-up scene has no loading overlay: loading without it");
    LoadingStep();
    return;
  }
  // The shipped lists are read in the background while the overlay shows, so that the
  // loading step finds them ready.
  ResourcesManager::Prefetch<NameDB>(kShippedNames);
  ResourcesManager::Prefetch<PlayerDataList>(kShippedPlayers);
  // The callback holds a bare `this`, so this object must still exist when the overlay calls it.
  LoadingScreen::Show(1.5f, [this] { LoadingStep(); }, true);
}

void Init::LoadingStep() {
  NameDB::Initialize(validNdbDate);
  ResourcesManager::DropPrefetch(kShippedNames);  // a names file that is up to date needs none
  PlayerData::Initialize();
  LoadingScreen::Stop();
  Engine::current->scenes().LoadScene(FirstScene());
}

std::string Init::FirstScene() {
  const std::string& requested = Engine::current->options().firstScene;
  return requested.empty() ? "_home" : requested;
}
