/*
 * Reads flags in edition order and sets the object's active state from the running edition's;
 * without one the state stays.
 */
#include "ui/AppVisibilityControl.h"

#include "platform/ContentReader.h"
#include "ui/AppValues.h"

using namespace platform;

void AppVisibilityControl::Read(const ContentReader& r) {
  ReadFlags(r, "visibilities", visibilities);
}

void AppVisibilityControl::Apply() {
  if (auto visible = ForEdition(visibilities)) object().SetActive(*visible);
}
