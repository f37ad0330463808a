# The WebAssembly builds (emscripten): platform/web with its site and the tests in a browser
# (BMI_WEB, the preset web), or the non-GUI suites under node (the preset web-node). Debian's
# hardening flags are not for this target: they do not link under emscripten.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cross)

# Debian's emscripten comes with a libc++ whose <bit> lacks std::bit_cast: every source gets it
# first, so that the sources stay plain C++20.
add_compile_options(-include ${CMAKE_CURRENT_LIST_DIR}/web/bit_cast.h)

# A program that a step of the build runs (the icon writer), and every test program of the node
# build, runs under node.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/web/node.sh)

if(BMI_WEB)
  # The browser build: the site, and the tests that need a real browser (headless Chromium). No
  # C++ exceptions: the program never throws, and emscripten's exception support would make
  # every call that may throw a call through JavaScript, which the run loop's waiting cannot
  # put aside, and the site a third larger.
  return()
endif()

# The node build (preset web-node): the non-GUI suites. C++ exceptions are caught (emscripten's
# default throws but never catches): the in-memory backend ends a program by throwing, for the
# test that ran it to catch. Compiled into everything, so that the destructors of every frame
# between the throw and the catch run.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# What a test program needs under node: the machine's files as they are (the calculations table,
# the peer data, scratch files), a heap that grows as the sweeps need, and main's return value as
# the process's exit status. tests/CMakeLists.txt gives these to every program it builds.
set(BMI_WEB_TEST_LINK_OPTIONS
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1)
set(BMI_CROSS_TEST_PROPERTIES LABELS node)
