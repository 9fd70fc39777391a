/*
 * Drives the one-shot life of an edition control: Apply first, then removal unless Apply already
 * destroyed it.
 */
#include "ui/AppControl.h"

#include "platform/Engine.h"
#include "platform/Log.h"

using namespace platform;

void AppControl::OnStart() {
  Apply();
  if (!isDestroyed()) Engine::current->Destroy(*this);
}

void AppControl::Missing() const {
  Log::Warning("edition control on " + name() + " has no value for this edition");
}
