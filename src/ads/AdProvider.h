#pragma once

// The ad network an adapter serves: the video network or the network with mediation.
enum class AdProvider { None = 0, Video = 1, Mediation = 2 };
