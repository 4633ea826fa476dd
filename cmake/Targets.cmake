# rv_library(NAME DIRS <folders under src/> [EXCLUDE <folders under src/>] LIBS <deps>): one static library
# from every .cpp in the folders but those under the excluded ones.
function(rv_library name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC rv_options ${A_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE rv_options ${A_LIBS})
  endif()
endfunction()

# rv_test_dir(NAME [LABEL <label>] [SERIAL <gtest filter>] DIRS <folders under tests/> LIBS <deps>): one
# GoogleTest program from the folder's .cpp files, each test registered with ctest on its own so that
# ctest -j spreads them, under the label if one is given (scripts/test runs the "integration" ones after the
# rest, a few at a time). The tests that SERIAL matches run alone (RUN_SERIAL), never beside another test.
function(rv_test_dir name)
  cmake_parse_arguments(A "" "LABEL;SERIAL" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  # In the sanitizer build a test program's own files go without optimisation: they are assertions around
  # the code under test, which keeps its level, and optimising them cost about half of the build.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  # ctest starts the program once a test: as a position-dependent executable it is not relocated at each
  # start (tens of millions of relocations in the sanitizer build), which halves a short test's time.
  target_link_options(${name} PRIVATE -no-pie)
  rv_test_pch(${name})
  set(label)
  if(A_LABEL)
    set(label LABELS ${A_LABEL})
  endif()
  set(environment "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1;RIVURUV_DATA_PATH=${CMAKE_BINARY_DIR}/test-data")
  if(A_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${A_SERIAL}"
                         PROPERTIES ${label} ENVIRONMENT "${environment}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${A_SERIAL}" TEST_LIST ${name}_SERIAL_TESTS
                         PROPERTIES ${label} RUN_SERIAL TRUE ENVIRONMENT "${environment}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${label} ENVIRONMENT "${environment}")
  endif()
endfunction()

# rv_header_check(LIBS <libraries>): compiles every public header of src/ on its own, so each stays
# self-contained. A header that a source file of the libraries includes before any other line of the
# preprocessor is compiled alone by that file already, and is left out. What is checked is that the header
# parses and type-checks alone, so these files go without sanitizers, optimisation and debug info.
function(rv_header_check)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.h)
  if(NOT headers)
    return()
  endif()
  set(covered)
  foreach(lib IN LISTS A_LIBS)
    get_target_property(sources ${lib} SOURCES)
    if(NOT sources)
      continue()
    endif()
    foreach(source IN LISTS sources)
      file(STRINGS ${source} first REGEX "^[ \t]*#" LIMIT_COUNT 1)
      if(NOT first MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      # A quoted include is looked for beside the file first, then under src/.
      cmake_path(GET source PARENT_PATH here)
      cmake_path(APPEND here ${CMAKE_MATCH_1} OUTPUT_VARIABLE path)
      if(NOT EXISTS ${path})
        cmake_path(APPEND PROJECT_SOURCE_DIR src ${CMAKE_MATCH_1} OUTPUT_VARIABLE path)
      endif()
      cmake_path(NORMAL_PATH path)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src OUTPUT_VARIABLE header)
      list(APPEND covered ${header})
    endforeach()
  endforeach()
  set(generated)
  foreach(h IN LISTS headers)
    if(h IN_LIST covered)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${h}" id)
    set(out ${CMAKE_BINARY_DIR}/header_check/${id}.cpp)
    if(NOT EXISTS ${out})
      file(WRITE ${out} "#include \"${h}\"\n")
    endif()
    list(APPEND generated ${out})
  endforeach()
  list(LENGTH headers all)
  list(LENGTH generated alone)
  message(STATUS "Header check: ${alone} of ${all} headers compiled alone, the rest first in their own sources")
  add_library(rv_header_check OBJECT ${generated})
  target_link_libraries(rv_header_check PRIVATE rv_client)
  # Source options come after the target's and its libraries' own, so these win over rv_options.
  set_source_files_properties(${generated} TARGET_DIRECTORY rv_header_check PROPERTIES
                              COMPILE_OPTIONS "-O0;-g0;-fno-sanitize=all")
endfunction()

# rv_beast_sources(TARGET BEAST OTHERS): the target's .cpp files that include boost/beast or boost/asio,
# themselves or through a header of ours that does, and the rest. The files are picked when CMake configures:
# a file that starts to include Beast later still builds, only without the right header until the next
# configure.
function(rv_beast_sources target beast_var others_var)
  set(${beast_var} "" PARENT_SCOPE)
  set(${others_var} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
    return()
  endif()
  set(beast_include "^[ \t]*#[ \t]*include[ \t]*<boost/(beast|asio)[/.]")
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(beast)
  set(others)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    file(STRINGS ${path} found REGEX "${beast_include}")
    if(NOT found)
      # One step into our own headers: Engine/Net/Tls.h, the loopback server's LoopbackServerImpl.h ...
      cmake_path(GET path PARENT_PATH here)
      file(STRINGS ${path} quoted REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
      foreach(line IN LISTS quoted)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        foreach(base IN ITEMS ${here} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
          if(EXISTS ${base}/${header})
            file(STRINGS ${base}/${header} found REGEX "${beast_include}")
            break()
          endif()
        endforeach()
        if(found)
          break()
        endif()
      endforeach()
    endif()
    if(found)
      list(APPEND beast ${path})
    else()
      list(APPEND others ${path})
    endif()
  endforeach()
  set(${beast_var} ${beast} PARENT_SCOPE)
  set(${others_var} ${others} PARENT_SCOPE)
endfunction()

# Boost.Beast and Asio: heavy headers that only the network .cpp files include.
set(RV_BEAST_HEADERS <boost/asio/ip/tcp.hpp> <boost/asio/ssl.hpp> <boost/beast/core.hpp> <boost/beast/http.hpp>
    <boost/beast/ssl.hpp> <boost/beast/websocket.hpp> <boost/beast/websocket/ssl.hpp>)

# rv_beast_pch(TARGET [HEADERS <more>]): the Beast headers (and any more given) as a precompiled header for
# the target's Beast files; its other files go without, so that they neither wait for nor parse it.
function(rv_beast_pch target)
  cmake_parse_arguments(A "" "" "HEADERS" ${ARGN})
  rv_beast_sources(${target} beast others)
  if(NOT beast)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${RV_BEAST_HEADERS} ${A_HEADERS})
  if(others)
    set_source_files_properties(${others} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# What nearly every test file includes: GoogleTest and the standard headers most of them name.
set(RV_TEST_PCH_HEADERS <gtest/gtest.h> <algorithm> <chrono> <cstdint> <functional> <map> <memory> <optional>
    <stdexcept> <string> <utility> <vector>)

# rv_test_pch(TARGET): the test headers as a precompiled header for a test program's files; its few Beast
# files (a test of the network layer's own links) go without it and parse their headers themselves.
function(rv_test_pch target)
  rv_beast_sources(${target} beast others)
  target_precompile_headers(${target} PRIVATE ${RV_TEST_PCH_HEADERS})
  if(beast)
    set_source_files_properties(${beast} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
