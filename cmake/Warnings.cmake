add_library(convoy_warnings INTERFACE)
target_compile_options(convoy_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
