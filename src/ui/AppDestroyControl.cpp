/*
 * Destroys the whole object when the running edition's flag is true; a list too short for that
 * edition leaves it alone.
 */
#include "ui/AppDestroyControl.h"

#include "platform/ContentReader.h"
#include "ui/AppValues.h"
#include "platform/Engine.h"

using namespace platform;

void AppDestroyControl::Read(const ContentReader& r) {
  ReadFlags(r, "destructions", destructions);
}

void AppDestroyControl::Apply() {
  auto destroy = ForEdition(destructions);
  if (destroy && *destroy) Engine::current->Destroy(object());
}
