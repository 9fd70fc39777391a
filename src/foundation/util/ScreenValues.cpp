/*
 * Holds the one registered setter, null until SetSetter is called.
 */
#include "foundation/util/ScreenValues.h"

ScreenValues::Setter ScreenValues::_setter = nullptr;
