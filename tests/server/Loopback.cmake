# The loopback game-server double: a library for tests and benchmarks, and a program for local runs. Included
# by tests/CMakeLists.txt before the test programs, so that its long compiles start early.
file(GLOB _loopback_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(rv_loopback STATIC ${_loopback_sources})
target_include_directories(rv_loopback PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(rv_loopback PUBLIC rv_network rv_testsupport Boost::headers OpenSSL::SSL OpenSSL::Crypto
                      PkgConfig::LZ4 nlohmann_json::nlohmann_json Threads::Threads)
rv_beast_pch(rv_loopback HEADERS <msgpack.hpp>)

add_executable(rv_loopback_server ${CMAKE_CURRENT_LIST_DIR}/app/LoopbackServerMain.cpp)
# The client's library gives the program the image signing text that the client's uploads carry.
target_link_libraries(rv_loopback_server PRIVATE rv_loopback rv_client)
set_target_properties(rv_loopback_server PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/server)
