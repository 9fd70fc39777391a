/*
 * Prints a failed assertion's place, message and condition to stderr, with a stack trace under
 * AddressSanitizer, then aborts, so control never returns to the caller.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform {

void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, condition);
#ifdef __SANITIZE_ADDRESS__
  __sanitizer_print_stack_trace();
#endif
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform
