#pragma once
// The JSON document type used for authored content and the developer tools.
#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::json;
}
