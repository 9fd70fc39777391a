/*
 * Loads one sprite per authored path and hands the running edition's to the object's image.
 */
#include "ui/AppImageControl.h"

#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

using namespace platform;

void AppImageControl::Read(const ContentReader& r) {
  std::vector<std::string> paths;
  r.Get("images", paths);
  images.clear();
  // An empty path still fills its slot with null, keeping later indexes aligned with the editions.
  for (const std::string& p : paths) images.push_back(p.empty() ? nullptr : Sprite::LoadContent(p));
}

void AppImageControl::Apply() {
  auto sprite = ForEdition(images);
  if (Image* i = GetComponent<Image>(); i && sprite) i->sprite = *sprite;
}
