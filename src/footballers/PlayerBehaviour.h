#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "footballers/PItem.h"
#include "footballers/PlayerBones.h"
#include "footballers/PlayerRenderer.h"
#include "foundation/Ref.h"
#include "platform/Component.h"
#include "platform/HumanBone.h"
#include "platform/Math.h"

class Jersey;
class PlayerData;
class TextLabel;

namespace platform {
class Animator;
class Material;
class Texture;
}  // namespace platform

// The visual side of a footballer, shared by the match footballer and the menu model: the
// parts of the body template found by name, the bones the game asks for, the kit items and the
// floating name label. The model is dressed by PlayerLoader.
class PlayerBehaviour : public platform::Component {
 public:
  TextLabel* nameText = nullptr;
  PlayerBones bones;
  platform::Animator* animator = nullptr;
  PlayerRenderer bodyRenderer;   // "body"
  PlayerRenderer body2Renderer;  // the lower levels of detail of a match footballer
  PlayerRenderer body3Renderer;
  PlayerRenderer shadowRenderer;
  PlayerRenderer headRenderer;  // set when the head is built
  PlayerRenderer hairRenderer;  // none for a bald player
  PlayerRenderer socks;
  PlayerRenderer gkGloves;
  PlayerRenderer halfGloves;
  PlayerRenderer armband;
  PlayerRenderer wristbandL;
  PlayerRenderer wristbandR;
  PlayerRenderer bodyRenderer2D;  // the flat body of the top-down view ("body2D", match footballers)
  bool isCustomized = false;      // head, body sizes and reach heights have been built once
  // Authored: textures of parts whose model material has none, by part name ("shadow": the blob).
  std::vector<std::pair<std::string, std::string>> partTextures;

  Ref<PlayerData> _data;

  const Ref<PlayerData>& data() const { return _data; }
  // Stores the record; the name label shows his short name in upper case, at most 10 characters.
  void SetData(Ref<PlayerData> data);

  virtual bool isReal() const { return false; }   // a match footballer
  virtual bool isModel() const { return false; }  // a menu model

  // Finds the parts below the object by name; runs on creation.
  void Initialize();
  // The bone that plays a humanoid bone: the animator's, else the one of that name below.
  platform::Transform* GetBone(platform::HumanBone bone) const;

  // Kit items. None and unknown values select nothing and do nothing.
  PlayerRenderer* GetItem(PItem item);
  void DestroyItem(PItem item);
  bool IsItemActive(PItem item);
  void VisibleItem(PItem item, bool visibility);
  void ShowItem(PItem item) { VisibleItem(item, true); }
  void HideItem(PItem item) { VisibleItem(item, false); }
  // On the item's own material.
  void SetItemColor(PItem item, platform::Color color);
  void SetItemTexture(PItem item, std::shared_ptr<platform::Texture> texture);
  void SetItemMat(PItem item, std::shared_ptr<platform::Material> mat);

  static void SetShadowParams(PlayerRenderer& renderer, bool castShadows, bool receiveShadows);
  void ShowNameText(bool show);
  // The label in black or white, whichever stands out from the kit colour, with an underlay.
  void DefineNameTextColor(platform::Color jerseyColor);
  // Gives the lower-detail bodies the main body's material of each slot.
  void UpdateLodBodyMaterials();

  // What dressing the model asks of its wearer. The match footballer answers from his team and
  // his role in the match (his team's jerseyMat, gkJerseyMat and logoMat, his ball controller's
  // SetupReachData); the menu model from its kit and record.
  virtual Ref<Jersey> GetJersey() { return nullptr; }
  virtual bool isGoalkeeper() const;  // here: the record's main position
  virtual std::shared_ptr<platform::Material> GetJerseyMat() { return nullptr; }
  virtual std::shared_ptr<platform::Material> GetLogoMat() { return nullptr; }
  virtual void SetupReachData() {}

  // Authored: "partTextures": { part name: content image }.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override { Initialize(); }

 private:
  void FindParts();
  void FindBones();
  void SetShadows();
  void FindLodBodies();
  void ApplyPartTextures();
};
