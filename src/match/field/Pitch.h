#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/PolygonArea.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Light;
class Material;
class MeshRenderer;
class SceneObject;
class Texture;
}  // namespace platform
class GameSettings;
class Player;

// The field of the match: its size and reference points, its authored areas, the stadium of the
// competition's level, the grass and markings for the weather, and the rendering settings.
// Registers as Game::pitch.
class Pitch : public platform::Component {
 public:
  PolygonArea gameArea;
  PolygonArea ballArea;
  PolygonArea throw1Area, throw2Area;
  platform::Light* light = nullptr;
  std::string rainPref, snowPref, footprintPref;
  std::vector<platform::SceneObject*> stadiumObjects;
  std::shared_ptr<platform::Material> grassMat, grassBumpMat;
  platform::MeshRenderer* grassRenderer = nullptr;
  std::vector<std::shared_ptr<platform::Texture>> grassTextures1, grassTextures2, snowGrassTextures;
  // Authored hidden; shown in attack-and-defend and removed in the other modes.
  platform::SceneObject* lines2 = nullptr;
  std::shared_ptr<platform::Material> linesMat;
  std::shared_ptr<platform::Texture> whiteLineTexture, blackLineTexture;
  float length = 105, width = 68, halfLength = 52.5f, halfWidth = 34;
  platform::Vector3 centrePoint{0};
  platform::Vector3 exitPoint{0};
  platform::Plane groundPlane;
  int stadiumLevel = 1;
  Player* pickPlayer = nullptr;
  Player* selPlayer = nullptr;

  // The stadium level of the career in play: its main competition's level for a league, else 1.
  static int GetStadiumLevel();
  static std::string GetStadiumScene(int level) { return "_stadium" + std::to_string(level); }
  // The stadium scene loaded: that of stadiumLevel, or of level 1 when there is none for it.
  const std::string& stadiumScene() const { return _stadiumScene; }

  void OnGameStarted();
  void SetFieldParams(float fieldLength, float fieldWidth);
  void ApplyGameSettings(const GameSettings& settings);
  platform::SceneObject* CreateWeatherObj(const std::string& pref);
  void SetLineTexture(const std::shared_ptr<platform::Texture>& texture);
  void LoadRandomGrass(const std::vector<std::shared_ptr<platform::Texture>>& textures);
  void SetGrassTexture(const std::shared_ptr<platform::Texture>& texture);
  // A new footprint object with its renderer hidden.
  platform::MeshRenderer* CreateFootprint();
  // Where the active match camera's ray through a screen point meets the plane at height.
  platform::Vector3 ScreenToWorldPoint(platform::Vector2 pos, float height) const;
  Player* PickPlayer(platform::Vector3 point, float radius) const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  // Materials authored as "the material of that object's renderer", taken once it has one.
  platform::SceneObject* _grassMatSource = nullptr;
  platform::SceneObject* _linesMatSource = nullptr;
  std::string _stadiumScene;
};
