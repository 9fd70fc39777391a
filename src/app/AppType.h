#pragma once

// The edition a build runs as.
enum class AppType { KVZ = 0, QDN = 1 };
