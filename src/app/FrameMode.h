#pragma once

// Target frame rate: 30 in menus, the settings' limit in a match.
enum class FrameMode { UI = 0, Game = 1 };
