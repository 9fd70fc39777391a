/*
 * Maps each human bone to a name in the model, starting from the enumeration names and replacing
 * those a JSON document lists. Load adds a cache by path in front of FromJson.
 */
#include "platform/Avatar.h"

#include <map>

#include "platform/Content.h"
#include "platform/Log.h"

namespace platform {

Avatar::Avatar() {
  for (int i = 0; i < HumanBones::count; ++i) _names[i] = std::string(HumanBones::Name(static_cast<HumanBone>(i)));
}

const std::string& Avatar::BoneName(HumanBone bone) const {
  // Gives out-of-range bones, such as Count, an empty name that is safe to return by reference.
  static const std::string none;
  int i = static_cast<int>(bone);
  return i >= 0 && i < HumanBones::count ? _names[i] : none;
}

void Avatar::SetBoneName(HumanBone bone, std::string name) {
  int i = static_cast<int>(bone);
  if (i >= 0 && i < HumanBones::count) _names[i] = std::move(name);
}

std::shared_ptr<Avatar> Avatar::FromJson(const Json& document, const std::string& what) {
  if (!document.is_object() || !document.contains("humanBones") || !document["humanBones"].is_object()) {
    Log::Error("avatar " + what + ": no \"humanBones\" object");
    return nullptr;
  }
  auto avatar = std::make_shared<Avatar>();
  for (auto& [key, value] : document["humanBones"].items()) {
    HumanBone bone = HumanBones::FromName(key);
    // One bad entry rejects the whole avatar, so no caller gets a partly applied mapping.
    if (bone == HumanBone::Count || !value.is_string() || value.get<std::string>().empty()) {
      Log::Error("avatar " + what + ": \"" + key + "\" is no human bone with a bone name");
      return nullptr;
    }
    avatar->SetBoneName(bone, value.get<std::string>());
  }
  return avatar;
}

std::shared_ptr<Avatar> Avatar::Load(const std::string& relative) {
  // Weak entries let an avatar go with its last user; failed loads are not stored and are tried
  // again.
  static std::map<std::string, std::weak_ptr<Avatar>> cache;
  if (auto hit = cache[relative].lock()) return hit;
  auto document = Content::ReadJson(relative);
  if (!document) return nullptr;
  auto avatar = FromJson(*document, relative);
  if (avatar) cache[relative] = avatar;
  return avatar;
}

}  // namespace platform
