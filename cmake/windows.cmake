# The Windows build (cross-compiled with cmake/mingw-w64-x86_64.cmake): GoogleTest from its
# sources, one test per test program (cmake/cross/, shared with the WebAssembly build), and Wine to
# run what was built.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cross)

# The C library's printf and strtod of mingw-w64 rather than the system's msvcrt ones: exact
# digits and correct rounding, which the tests' reference computations rely on, and %zu.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  # Every program runs in the build tree's own Wine session (prefix, wineserver, Xvfb).
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/win32/wine.sh
      ${CMAKE_BINARY_DIR}/wine)
endif()
set(BMI_WINE_TEST_PROPERTIES FIXTURES_REQUIRED wine_session LABELS wine)
set(BMI_CROSS_TEST_PROPERTIES ${BMI_WINE_TEST_PROPERTIES})
