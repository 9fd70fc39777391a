#pragma once
#include "menus/KnockoutPage.h"

// The page of the round of 16.
class TabRoundOf16 : public KnockoutPage {};
