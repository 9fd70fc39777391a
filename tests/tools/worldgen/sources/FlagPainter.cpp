// The generator is a tool of its own; the test runner compiles its sources in.
#include "../../../../tools/worldgen/FlagPainter.cpp"
