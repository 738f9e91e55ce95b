# Our own targets link this privately: a warning in our code fails the build. Third-party headers
# come in through imported targets as system headers, so their warnings stay out.
option(CONVOY_WERROR "Treat warnings in our own code as errors" ON)
add_library(convoy_warnings INTERFACE)
target_compile_options(convoy_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter $<$<BOOL:${CONVOY_WERROR}>:-Werror>
  # GCC 12's optimiser reports overlapping copies inside std::string's own operator+ (a known
  # false report at -O2 and above). The lines known to meet it are silenced one by one
  # (engine/core/GccFalseWarnings.h); one met anew is shown, but does not fail an optimised build.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>
  # A unity batch (CMAKE_UNITY_BUILD, the sanitizer and fuzz builds) includes each .cpp into one
  # generated file, so GCC takes every file for a header and reports a class that uses a type of
  # the file's own unnamed namespace (or a coroutine's frame) as one that could break across files.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:${CMAKE_UNITY_BUILD}>>:-Wno-subobject-linkage>)
