#pragma once

// The countdown bars of the match scene: the one of normal games and the one of shootouts.
enum class TimerType { Normal = 0, Shootout = 1 };
