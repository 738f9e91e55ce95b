# Links with lld where the compiler can use it (Debian's lld), else gold, else the system's default:
# the default BFD linker takes three to four times as long over the test executables' debug info.
# CONVOY_LINKER=default keeps the system's.
include(CheckLinkerFlag)
set(CONVOY_LINKER "" CACHE STRING "Linker for -fuse-ld (lld, gold or default; empty picks the fastest found)")
if(CONVOY_LINKER STREQUAL "")
  foreach(linker lld gold)
    check_linker_flag(CXX -fuse-ld=${linker} CONVOY_HAVE_LD_${linker})
    if(CONVOY_HAVE_LD_${linker})
      set(CONVOY_LINKER ${linker} CACHE STRING "Linker for -fuse-ld (lld, gold or default; empty picks the fastest found)" FORCE)
      break()
    endif()
  endforeach()
endif()
if(CONVOY_LINKER AND NOT CONVOY_LINKER STREQUAL "default")
  add_link_options(-fuse-ld=${CONVOY_LINKER})
endif()
