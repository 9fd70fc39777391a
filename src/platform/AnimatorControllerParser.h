#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/AnimatorController.h"

namespace platform {

// Reads the content form of an AnimatorController (see there), checking every reference.
class AnimatorControllerParser {
 public:
  AnimatorControllerParser(std::string what, const AnimatorController::ClipResolver& clips)
      : _what(std::move(what)), _resolve(clips) {}

  // Null, with the first fault logged, when the document does not hold together.
  std::shared_ptr<AnimatorController> Parse(const Json& document);

 private:
  using Layer = AnimatorController::Layer;
  using State = AnimatorController::State;

  bool Fail(const std::string& message);
  bool ParseParameters(const Json& list);
  bool ParseLayer(const Json& node, Layer& layer);
  bool ParseState(const Json& node, Layer& layer, State& state);
  // Appends the motion to the layer; its index, or -1 on a fault.
  int ParseMotion(const Json& node, Layer& layer, int depth);
  int ParseBlend(const Json& node, Layer& layer, int depth);
  bool ParseBlendParameters(const Json& node, AnimatorController::Motion& blend);
  static void SortByThreshold(AnimatorController::Motion& blend);
  bool ParseTransition(const Json& node, Layer& layer);
  bool ParseCondition(const Json& node, AnimatorController::Condition& condition);
  bool ParseMask(const Json& node, const char* key, std::vector<std::string>& out);
  int FloatParameter(const Json& name);
  int ClipIndex(const std::string& reference);

  std::string _what;
  std::string _context;
  const AnimatorController::ClipResolver& _resolve;
  AnimatorController* _controller = nullptr;
  std::map<std::string, int> _clipIndex;
};

}  // namespace platform
