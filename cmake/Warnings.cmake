# Our own targets link this privately: a warning in our code fails the build. Third-party headers
# come in through imported targets as system headers, so their warnings stay out.
option(CONVOY_WERROR "Treat warnings in our own code as errors" ON)
add_library(convoy_warnings INTERFACE)
target_compile_options(convoy_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter $<$<BOOL:${CONVOY_WERROR}>:-Werror>)
