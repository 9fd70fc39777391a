/*
 * Gives an object a random colour on creation, either through its own material or through a
 * property block. Without a renderer, or with None, it does nothing.
 */
#include "devscenes/TestObj.h"

#include <memory>

#include "foundation/color/ColorX.h"
#include "platform/ContentReader.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

using namespace platform;

void TestObj::Read(const ContentReader& r) { r.GetEnum("testType", testType, {"None", "Instance", "MPB"}); }

void TestObj::OnCreate() {
  MeshRenderer* renderer = GetComponent<MeshRenderer>();
  if (!renderer || testType == TestType::None) return;
  if (testType == TestType::Instance) {
    // Copied before colouring, because the material may be shared and changing it in place would
    // recolour its other users.
    renderer->material = renderer->material ? std::make_shared<Material>(*renderer->material) : std::make_shared<Material>();
    Color c = ColorX::RandomColor();
    c.a = 1;
    renderer->material->SetColor(c);
    return;
  }
  bootsMPB.SetColor("_Color", ColorX::RandomColor());
  renderer->propertyBlock = bootsMPB;
}
