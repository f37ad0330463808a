# Makes the Debian package into OUT with CPack, as `cmake --build build --target package` does,
# checks that it holds the icons, and holds lintian's verdict on it, pedantic and informational
# tags included: none at all.
#   cmake -DBUILD_DIR=... -DOUT=... -DICONS=16x16/apps/ID.png;...;scalable/apps/ID.svg
#         -P make_package.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (status ${result}):\n${out}")
endif()
message(STATUS "made ${packages}")

# The icons a desktop looks up are in it: the PNGs, and the SVG for every other size.
execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents
  COMMAND_ERROR_IS_FATAL ANY)
foreach(icon IN LISTS ICONS)
  if(NOT contents MATCHES " \\./usr/share/icons/hicolor/${icon}\n")
    message(FATAL_ERROR "the package lacks /usr/share/icons/hicolor/${icon}:\n${contents}")
  endif()
endforeach()

# Lintian, pedantic and with its informational tags, must find nothing at all: an error or a
# warning, and also the hardening and stripping that Debian's own builds get (hardening-no-bindnow,
# hardening-no-fortify-functions, binary-has-unneeded-section are informational tags). It warns
# that it runs as root (CI does); that line is no finding.
execute_process(
  COMMAND lintian --pedantic --display-info --info --fail-on error,warning,info,pedantic ${packages}
  RESULT_VARIABLE result OUTPUT_VARIABLE findings ERROR_VARIABLE findings)
string(REPLACE "running with root privileges is not recommended!" "" findings "${findings}")
message(STATUS "lintian (status ${result}):\n${findings}")
if(NOT result EQUAL 0 OR findings MATCHES "(^|\n)[EWIPX]: ")
  message(FATAL_ERROR "lintian has findings")
endif()
