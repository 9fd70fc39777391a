/*
 * Loads sizes through ReadPoints and sets the size delta in Apply; without an entry for the
 * running edition the size stays unchanged.
 */
#include "ui/AppSizeControl.h"

#include "platform/ContentReader.h"
#include "platform/RectTransform.h"
#include "ui/AppValues.h"

using namespace platform;

void AppSizeControl::Read(const ContentReader& r) {
  ReadPoints(r, "sizes", sizes);
}

void AppSizeControl::Apply() {
  auto size = ForEdition(sizes);
  if (auto* rt = GetComponent<RectTransform>(); rt && size) rt->SetSizeDelta(*size);
}
