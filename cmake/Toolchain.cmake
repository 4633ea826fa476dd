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
  target_compile_options(rv_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(rv_options INTERFACE -fsanitize=address,undefined)
endif()

if(RV_FUZZ)
  # Instrument the libraries for coverage; the fuzz programs add the libFuzzer driver.
  target_compile_options(rv_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
  target_link_options(rv_options INTERFACE -fsanitize=address,undefined)
endif()

# The sanitizer link of the largest test program takes about 10 GB, beside the compile jobs: one link at a
# time (Ninja only).
set_property(GLOBAL APPEND PROPERTY JOB_POOLS rv_link=1)
set(CMAKE_JOB_POOL_LINK rv_link)
