# GoogleTest for the cross builds (Windows with mingw-w64, WebAssembly with emscripten): there is
# no package of it built for those targets, so it is built from Debian's sources (package
# googletest) with the cross compiler, once per build tree.
set(BMI_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT TARGET gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${BMI_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # GoogleTest's own build names its targets GTest::gtest and GTest::gtest_main as well.
endif()
set(GTest_FOUND TRUE)
set(GTEST_FOUND TRUE)
