# Compiler launcher, warnings and sanitizers shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_library(rv_options INTERFACE)
target_compile_options(rv_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
# GCC 12 reports std::string appends as overlapping or overflowing copies at -O2/-O3 (known false
# positives in libstdc++'s inlined char_traits).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(rv_options INTERFACE -Wno-restrict -Wno-stringop-overflow)
endif()
if(RV_SANITIZE)
  # Without the null and alignment checks: their per-site records (each padded by ASan's global redzone)
  # were most of a test program's data and a third of its compile time. A null dereference still stops
  # with ASan's report, and x86 does not fault on misaligned loads.
  target_compile_options(rv_options INTERFACE -fsanitize=address,undefined -fno-sanitize=null,alignment
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(rv_options INTERFACE -fsanitize=address,undefined)
endif()

if(RV_FUZZ)
  # Instrument the libraries for coverage; the fuzz programs add the libFuzzer driver.
  target_compile_options(rv_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
  target_link_options(rv_options INTERFACE -fsanitize=address,undefined)
endif()

# lld links the largest test program four times faster than ld.bfd, and maps its inputs instead of copying
# them into the linker's own memory. Still one link at a time (Ninja only), beside the compile jobs.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld RV_HAVE_LLD)
if(RV_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS rv_link=1)
set(CMAKE_JOB_POOL_LINK rv_link)
