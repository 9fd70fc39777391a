#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/HumanBone.h"
#include "platform/Json.h"

namespace platform {

// Which of a model's bones plays each humanoid bone. Content form (content/animators/*.json):
//   { "humanBones": { "Head": "head", "LeftLowerArm": "forearm_L", ... } }
// A human bone not listed is looked for under its own enumeration name.
class Avatar {
 public:
  Avatar();

  // Null with a logged reason when the document is malformed or names an unknown human bone.
  static std::shared_ptr<Avatar> FromJson(const Json& document, const std::string& what);
  // A content file, shared by every caller; null when missing or malformed.
  static std::shared_ptr<Avatar> Load(const std::string& relative);

  const std::string& BoneName(HumanBone bone) const;
  void SetBoneName(HumanBone bone, std::string name);

 private:
  std::array<std::string, HumanBones::count> _names;
};

}  // namespace platform
