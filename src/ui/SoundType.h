#pragma once

// The interface's three click sounds.
enum class SoundType { MenuClick = 0, SetClick = 1, SelClick = 2 };
