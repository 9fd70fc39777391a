/*
 * Works out what a record shows (name, logo, flag) on first use and keeps the result in the
 * record. Names go through NameDB, where an override wins over name2; images come from the
 * resource loaders. SetName and ResetName update the cached name, call OnNameChanged, then change
 * NameDB, so a handler that runs in between already sees the new cached name.
 */
#include "data/DataObj.h"

#include <algorithm>
#include <cctype>

#include "data/NameDB.h"
#include "data/NameText.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/ResourcesManager.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Country codes come from files and become resource paths.
bool IsPlainCode(const std::string& code) {
  return !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}
}  // namespace

DataType DataObj::dataType() const {
  if (dynamic_cast<const OrgData*>(this)) return DataType::Org;
  if (dynamic_cast<const TeamData*>(this)) return DataType::Team;
  if (dynamic_cast<const PlayerData*>(this)) return DataType::Player;
  return DataType::None;
}

const std::string& DataObj::name() {
  // An empty _name means "not looked up yet", so no separate flag is kept. An override with an
  // empty text counts as none.
  if (_name.empty()) {
    Ref<NameData> entry = NameDB::Find(*this);
    _name = entry && !entry->name.empty() ? entry->name : name2;
  }
  return _name;
}

void DataObj::SetName(const std::string& value) {
  _name = value;
  OnNameChanged();
  NameDB::SetName(*this, value);
}

void DataObj::ResetName() {
  _name = name2;
  OnNameChanged();
  NameDB::RemoveName(*this);
}

void DataObj::ReloadName() {
  _name.clear();
  OnNameChanged();
}

std::string DataObj::GetName(bool isShort, bool isUpper, int maxLength, bool) {
  std::string text = NameText::Cut(isShort ? shortName() : name(), maxLength);
  return isUpper ? NameText::Upper(text) : text;
}

std::string DataObj::GetName(int maxLength) { return NameText::Cut(name(), maxLength); }

std::shared_ptr<platform::Sprite> DataObj::GetLogo() {
  if (_image) return _image;
  // A team with id 12 gives "team_12", used for both the user's file and the shipped resource.
  std::string stem = Lower(ToString(dataType())) + "_" + std::to_string(id);
  _image = FileManager::LoadSprite(FilePath::Logos(), stem + ".png");
  if (_image) {
    _image->texture()->wrapMode = platform::WrapMode::Clamp;
  } else {
    _image = ResourcesManager::LoadSprite("Logos/" + stem);
  }
  return _image;
}

std::shared_ptr<platform::Sprite> DataObj::flag() {
  if (!_flag && IsPlainCode(country)) _flag = ResourcesManager::LoadSprite("Flags/" + Lower(country));
  return _flag;
}

std::shared_ptr<platform::Sprite> DataObj::GetImage(const std::string& fileName) {
  // Shares _image with GetLogo: whichever fills it first decides what both return until
  // ResetImage.
  if (!_image) _image = ResourcesManager::LoadSprite(fileName);
  return _image;
}
