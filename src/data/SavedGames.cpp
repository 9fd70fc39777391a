#include "data/SavedGames.h"

#include <exception>

#include "foundation/App.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "platform/Guid.h"
#include "platform/Log.h"

Ref<GameInfoList> SavedGames::_data;

void SavedGames::Initialize() {
  _data = FileManager::LoadData<GameInfoList>(FilePath::Data(), "games");
  if (_data) return;
  _data = std::make_shared<GameInfoList>();
  _data->uid = App::uid();
  try {
    Save();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("saved-careers list not saved: ") + e.what());
  }
}

void SavedGames::Save() { FileManager::SaveData(FilePath::Data(), "games", _data); }

std::string SavedGames::GenerateGameId() {
  std::string text = platform::Guid::NewGuid().ToString();
  return text.substr(text.rfind('-') + 1);
}
