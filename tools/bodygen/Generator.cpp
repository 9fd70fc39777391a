/*
 * Makes the tool's whole output in memory, then writes it out. Generate() fills a map from
 * relative path to bytes with models, textures, clip files and JSON, and touches no disk itself;
 * Write() takes such a map and puts it under a root folder. Because the map is keyed by path, a
 * second entry with the same path replaces the first.
 */
#include "Generator.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "BodyModel.h"
#include "BodyTextures.h"
#include "ClipBook.h"
#include "ClipFiles.h"
#include "Controllers.h"
#include "HeadModel.h"
#include "KitLayout.h"
#include "KitMasks.h"
#include "Manifest.h"
#include "platform/Files.h"

namespace bodygen {

Generator::Files Generator::Generate() {
  Files f;
  f["models/player.glb"] = BodyModel::Build(BodyModel::Kind::Player);
  f["models/model.glb"] = BodyModel::Build(BodyModel::Kind::Model);
  f["models/referee.glb"] = BodyModel::Build(BodyModel::Kind::Referee);
  f["models/head1.glb"] = HeadModel::Build(HeadModel::Face::Narrow);
  f["models/head2.glb"] = HeadModel::Build(HeadModel::Face::Broad);
  AddTextures(f);
  // Gathers the clips that name this file and writes them into one .glb. The pointers are used
  // after the inner loop, so they rely on All() giving out a list that outlives it.
  for (const auto& file : ClipBook::Files()) {
    std::vector<const Clip*> clips;
    for (const auto& c : ClipBook::All())
      if (c.file == file) clips.push_back(&c);
    f["models/" + file + ".glb"] = ClipFiles::Write(clips);
  }
  f["models/clips.json"] = Text(Manifest::Build());
  f["animators/footballer.json"] = Text(Controllers::Footballer());
  f["animators/official.json"] = Text(Controllers::Official());
  f["animators/model.json"] = Text(Controllers::Model());
  return f;
}

void Generator::AddTextures(Files& f) {
  for (const auto& d : KitMasks::Designs()) f["textures/kits/" + d.name + ".png"] = KitMasks::Paint(d).Png();
  f["textures/kits/kit_default.png"] = KitMasks::Cloth().Png();
  f["textures/kits/referee.png"] = BodyTextures::RefereeMask().Png();
  // Body and head textures come in pairs under one index, so a tone added to SkinTones() brings
  // both files with it.
  for (size_t i = 0; i < BodyTextures::SkinTones().size(); ++i) {
    f["textures/body/skin_" + std::to_string(i) + ".png"] = BodyTextures::Skin(static_cast<int>(i)).Png();
    f["textures/body/head_" + std::to_string(i) + ".png"] = BodyTextures::Head(static_cast<int>(i)).Png();
  }
  f["textures/body/hair.png"] = BodyTextures::Hair().Png();
  f["textures/body/boots.png"] = BodyTextures::Boots().Png();
  f["textures/body/cloth.png"] = BodyTextures::Knit().Png();
  f["textures/body/shadow.png"] = BodyTextures::Shadow().Png();
  f["textures/body/clear.png"] = BodyTextures::Clear().Png();
  f["textures/body/ball.png"] = BodyTextures::Ball().Png();
  f["textures/body/kitlogo_kvz.png"] = BodyTextures::KitLogo(0).Png();
  f["textures/body/kitlogo_qdn.png"] = BodyTextures::KitLogo(1).Png();
  platform::Json masks = KitMasks::Describe();
  // Layout and channels are added to what KitMasks describes, so this has to happen before the
  // JSON is turned into text below.
  masks["layout"] = KitLayout::Describe();
  masks["channels"] = "red, green and blue weigh _Color1 to _Color3, what they leave of 1 weighs _Color4";
  f["models/kit_masks.json"] = Text(masks);
  f["models/looks.json"] = Text(BodyTextures::Looks());
}

// Indented by two spaces and closed with a newline.
std::vector<std::uint8_t> Generator::Text(const platform::Json& json) {
  std::string s = json.dump(2) + "\n";
  return {s.begin(), s.end()};
}

// Goes through the files in path order and stops at the first failure. Files written before it
// stay in place.
bool Generator::Write(const Files& files, const std::filesystem::path& root) {
  for (const auto& [name, bytes] : files) {
    std::filesystem::path path = root / name;
    std::error_code ec;
    // With the error_code a folder that cannot be made does not throw here, outside the try; the
    // write that follows is left to report it.
    std::filesystem::create_directories(path.parent_path(), ec);
    try {
      platform::Files::WriteAtomically(path.string(), bytes);
    } catch (const std::exception& e) {
      std::cerr << "bodygen: cannot write " << path << ": " << e.what() << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace bodygen
