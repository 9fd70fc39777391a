#include "footballers/BallController.h"

#include "platform/ContentReader.h"

void BallController::Read(const platform::ContentReader& r) {
  r.GetEnum("foot", foot, {"None", "Left", "Right", "Both"});
}
