/*
 * Looks up the parts on the component's own object once; a part that object lacks stays null, and
 * so does rootCanvas when canvas is null.
 */
#include "ui/UIComponent.h"

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

using namespace platform;

void UIComponent::Initialize() {
  canvas = GetComponent<Canvas>();
  graphic = GetComponent<Graphic>();
  image = GetComponent<Image>();
  rectTransform = GetComponent<RectTransform>();
  canvasGroup = GetComponent<CanvasGroup>();
  rootCanvas = canvas ? canvas->rootCanvas() : nullptr;
}
