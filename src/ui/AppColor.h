#pragma once
#include "app/AppType.h"
#include "platform/Math.h"

// A colour for one edition.
struct AppColor {
  AppType appType = AppType::KVZ;
  platform::Color color = platform::Color::White();
};
