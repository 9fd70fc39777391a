/*
 * Tints the ring while it is held and hands each press and release, with its pointer id, to the
 * viewer, which does the turning and reads isDown to spin the ring.
 */
#include "ui/ModelRotatorHandler.h"

#include "foundation/color/ColorX.h"
#include "platform/Image.h"
#include "ui/ModelViewer.h"

using namespace platform;

void ModelRotatorHandler::OnCreate() { Initialize(); }

void ModelRotatorHandler::OnPointerDown(const PointerEventData& d) {
  isDown = true;
  if (image) image->color = ColorX::ToColor("FFFFFF", kHeldAlpha);
  if (modelViewer) modelViewer->StartDrag(d.pointerId, d.position);
}

void ModelRotatorHandler::OnPointerUp(const PointerEventData& d) {
  isDown = false;
  if (image) image->color = ColorX::ToColor("FFFFFF", kFreeAlpha);
  if (modelViewer) modelViewer->EndDrag(d.pointerId);
}
