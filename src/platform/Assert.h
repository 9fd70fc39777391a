#pragma once
// Programmer's mistakes: a broken invariant (a component used before it was added to an
// object, an object attached twice) stops a debug build at once, naming the invariant, the
// condition and the place. Release builds (NDEBUG) neither check nor evaluate the condition.
// Bad content and refused operations are not programmer's mistakes: they are logged or thrown.

namespace platform {
[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace platform

#ifdef NDEBUG
#define DEBUG_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#else
#define DEBUG_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) : ::platform::AssertionFailed(#condition, message, __FILE__, __LINE__))
#endif
