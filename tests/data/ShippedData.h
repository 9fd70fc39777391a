#pragma once
#include <filesystem>
#include <string>

#include "footballers/PlayerLoader.h"
#include "platform/Content.h"
#include "platform/Texture.h"
#include "support/TempDir.h"
#include "support/TestStorage.h"

// A content folder holding the sample shipped lists (organisations 3 and 5, teams 7 and 9, the
// players and the names table), in place of the game's while it lives.
class ShippedData {
 public:
  ShippedData() : _oldRoot(platform::Content::root()) {
    std::filesystem::create_directories(dir.path() / "resources/Data");
    for (const char* name : {"orgs", "teams", "players", "ndb"})
      std::filesystem::copy_file(TestStorage::Sample(std::string(name) + ".bytes"),
                                 dir.path() / "resources/Data" / (std::string(name) + ".bytes"));
    platform::Content::SetRoot(dir.str());
  }
  ~ShippedData() { platform::Content::SetRoot(_oldRoot); }

  // A shipped image at a resource path ("Logos/team_7").
  void PutImage(const std::string& resource, const platform::Texture& image) const {
    auto png = image.EncodeToPNG();
    dir.Write("resources/" + resource + ".png", std::string(png.begin(), png.end()));
  }

  TempDir dir;

 private:
  std::string _oldRoot;
};

// A plain image of one colour.
inline std::shared_ptr<platform::Texture> Plain(int width, int height, platform::Color c, const std::string& name = {}) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < width * height; ++i)
    for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<std::uint8_t>(v * 255 + 0.5f));
  auto t = platform::Texture::FromPixels(width, height, std::move(rgba));
  t->name = name;
  return t;
}

// A player-model loader with small named kit textures: club masks "plain" (the default) and
// "stripes", national masks "sash" and "hoops", goalkeeper masks "gk1" to "gk3".
class TestPlayerLoader {
 public:
  TestPlayerLoader() {
    using platform::Color;
    loader.mainJerseyTexture = Plain(4, 4, Color::White(), "main");
    for (const char* name : {"plain", "stripes"}) loader.jerseys.push_back(Plain(2, 2, Color::White(), name));
    for (const char* name : {"sash", "hoops"}) loader.nationalJerseys.push_back(Plain(2, 2, Color::White(), name));
    for (const char* name : {"gk1", "gk2", "gk3"}) loader.gkJerseys.push_back(Plain(2, 2, Color::White(), name));
    loader.clearTexture = Plain(1, 1, Color::Clear(), "clear");
    PlayerLoader::current = &loader;
  }
  ~TestPlayerLoader() { PlayerLoader::current = nullptr; }

  PlayerLoader loader;
};
