#pragma once
#include "menus/KnockoutPage.h"

// The page of the national play-off, both its phases.
class TabPlayoffs : public KnockoutPage {};
