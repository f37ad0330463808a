# Installs the resources into a scratch prefix and checks what a desktop and Debian find there:
# the desktop entry, the metadata and the manual page pass their validators without a message,
# the files a desktop looks up are named after the application id and name each other, the icons
# are RGBA PNGs at their folder's size on a transparent ground and an SVG that renders, and the
# version is the build's.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16;32;...
#         -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SCRATCH})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/usr --component resources
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
set(share ${SCRATCH}/usr/share)

# A validator that must say nothing, or only a line that matches `success`.
function(expect_silent what success)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(STRIP "${out}" out)
  if(NOT result EQUAL 0 OR NOT (out STREQUAL "" OR (success AND out MATCHES "^${success}$")))
    message(FATAL_ERROR "${what} (status ${result}):\n${out}")
  endif()
  message(STATUS "${what}: silent")
endfunction()

function(read_file path variable)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is not installed")
  endif()
  file(READ ${path} content)
  set(${variable} "${content}" PARENT_SCOPE)
endfunction()

# The entry's value of `key`.
function(entry_value entry key variable)
  if(NOT entry MATCHES "\n${key}=([^\n]*)")
    message(FATAL_ERROR "the desktop entry has no ${key}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# --- The desktop entry ----------------------------------------------------------------------
set(desktop ${share}/applications/${APP_ID}.desktop)
read_file(${desktop} entry)
expect_silent("desktop-file-validate" "" desktop-file-validate ${desktop})
entry_value("${entry}" Icon icon)
entry_value("${entry}" StartupWMClass window_class)
entry_value("${entry}" Exec exec)
if(NOT icon STREQUAL APP_ID OR NOT window_class STREQUAL APP_ID)
  message(FATAL_ERROR "Icon '${icon}' and StartupWMClass '${window_class}' must be ${APP_ID}")
endif()

# --- The icons the entry names: PNGs at the size of their folder, RGBA with a transparent --------
# ground, and the scalable SVG, which librsvg renders at the size it states
foreach(size IN LISTS ICON_SIZES)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${icon}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no icon at ${png}")
  endif()
  # The signature and the IHDR chunk's length and type, then its width and height, bit depth and
  # colour type (6: RGBA).
  file(READ ${png} head LIMIT 26 HEX)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  string(SUBSTRING "${head}" 48 4 depth_and_type)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452" OR NOT width EQUAL size
     OR NOT height EQUAL size OR NOT depth_and_type STREQUAL "0806")
    message(FATAL_ERROR "${png} is not a ${size}x${size} RGBA PNG: ${head}")
  endif()
  execute_process(COMMAND convert ${png} -format "%[fx:255*p{0,0}.a]" info:
    OUTPUT_VARIABLE corner RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT corner STREQUAL "0")
    message(FATAL_ERROR "${png}: the corner's alpha is '${corner}', not transparent")
  endif()
endforeach()
set(svg ${share}/icons/hicolor/scalable/apps/${icon}.svg)
if(NOT EXISTS ${svg})
  message(FATAL_ERROR "no scalable icon at ${svg}")
endif()
execute_process(COMMAND rsvg-convert ${svg} COMMAND convert png:- -format "%w %h" info:
  OUTPUT_VARIABLE rendered RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT rendered STREQUAL "256 256")
  message(FATAL_ERROR "${svg} does not render at 256x256 (${rendered}): ${errors}")
endif()

# --- The metadata: its id, the entry it launches, the program Exec starts, the version --------
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
read_file(${metainfo} xml)
# Its one line starts with a check mark, or a "?" where the locale has none.
expect_silent("appstreamcli validate --pedantic --no-net" "[^\n]* Validation was successful\\."
              appstreamcli validate --pedantic --no-net ${metainfo})
string(REGEX MATCH "<id>([^<]*)</id>" _ "${xml}")
set(id "${CMAKE_MATCH_1}")
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${xml}")
set(launchable "${CMAKE_MATCH_1}")
string(REGEX MATCH "<binary>([^<]*)</binary>" _ "${xml}")
set(binary "${CMAKE_MATCH_1}")
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${xml}")
set(release "${CMAKE_MATCH_1}")
string(REGEX MATCH "^[^ ]+" program "${exec}")
if(NOT id STREQUAL APP_ID OR NOT launchable STREQUAL "${APP_ID}.desktop"
   OR NOT binary STREQUAL program OR NOT release STREQUAL VERSION)
  message(FATAL_ERROR "the metadata's id '${id}', launchable '${launchable}', binary '${binary}' "
                      "and release '${release}' must be ${APP_ID}, ${APP_ID}.desktop, the "
                      "program Exec starts ('${program}') and ${VERSION}")
endif()

# --- The manual page and the package's documents ----------------------------------------------
set(man ${share}/man/man1/bmi.1.gz)
if(NOT EXISTS ${man})
  message(FATAL_ERROR "${man} is not installed")
endif()
expect_silent("groff -man -ww -z" "" gzip -dc ${man} COMMAND groff -man -ww -z)
execute_process(COMMAND gzip -dc ${man} OUTPUT_VARIABLE page)
if(NOT page MATCHES "\n\\.TH BMI 1 [^\n]* \"bmi ${VERSION}\"")
  message(FATAL_ERROR "the manual page does not carry the version ${VERSION}")
endif()
read_file(${share}/doc/bmi/copyright copyright)
execute_process(COMMAND gzip -dc ${share}/doc/bmi/changelog.gz OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^bmi \\(${VERSION}\\) ")
  message(FATAL_ERROR "the changelog does not start with version ${VERSION}")
endif()
message(STATUS "resources install correctly under ${SCRATCH}/usr")
