/*
 * Loads points through ReadPoints and sets the anchored position in Apply; without an entry for
 * the running edition the position stays unchanged.
 */
#include "ui/AppPositionControl.h"

#include "platform/ContentReader.h"
#include "platform/RectTransform.h"
#include "ui/AppValues.h"

using namespace platform;

void AppPositionControl::Read(const ContentReader& r) {
  ReadPoints(r, "positions", positions);
}

void AppPositionControl::Apply() {
  auto p = ForEdition(positions);
  if (auto* rt = GetComponent<RectTransform>(); rt && p) rt->SetAnchoredPosition(*p);
}
