/*
 * Passes a kit's two colours to the shirt image and its band; a null kit changes nothing.
 */
#include "ui/KitImage.h"

#include "ui/UI.h"

void KitImage::Show(const platform::Component* parent, const std::string& path, Jersey* kit) {
  if (!kit) return;
  UI::SetValue(parent, path, kit->firstColor());
  UI::SetValue(parent, path + "/band", kit->secondColor());
}
