# The WebAssembly build (emscripten, the preset web): the non-GUI suites run under node, and
# platform/web with its site (BMI_WEB). Debian's hardening flags are not for this target: they do
# not link under emscripten.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cross)

# Debian's emscripten comes with a libc++ whose <bit> lacks std::bit_cast: every source gets it
# first, so that the sources stay plain C++20.
add_compile_options(-include ${CMAKE_CURRENT_LIST_DIR}/web/bit_cast.h)

# C++ exceptions are caught (emscripten's default throws but never catches): the in-memory
# backend ends a program by throwing, for the test that ran it to catch. Compiled into everything,
# so that the destructors of every frame between the throw and the catch run.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Every program of this build runs under node (ctest, and any step of the build that runs one).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/web/node.sh)

# What a test program needs under node: the machine's files as they are (the calculations table,
# the peer data, scratch files), a heap that grows as the sweeps need, and main's return value as
# the process's exit status. tests/CMakeLists.txt gives these to every program it builds.
set(BMI_WEB_TEST_LINK_OPTIONS
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1)
set(BMI_CROSS_TEST_PROPERTIES LABELS node)
