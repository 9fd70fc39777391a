#include "match/camera/CameraController.h"

#include "match/Game.h"
#include "platform/Camera.h"
#include "platform/ContentReader.h"

void CameraController::Read(const platform::ContentReader& r) { r.Ref("activeCam", activeCam); }

void CameraController::OnCreate() {
  Game::cam = this;
  if (!activeCam) activeCam = object().GetComponentInChildren<platform::Camera>(true);
}
