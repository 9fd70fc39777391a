#pragma once
#include "menus/KnockoutPage.h"

// The page of the round of 32.
class TabRoundOf32 : public KnockoutPage {};
