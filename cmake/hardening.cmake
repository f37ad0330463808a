# The Linux build compiles and links with the hardening flags Debian builds its packages with
# (dpkg-buildflags, all hardening features on), so that the .deb's program is what lintian expects
# of one: fortified string and memory calls, stack protector, relocations read-only and bound at
# start (PIE is the compiler's default). Only the hardening flags are taken: the build type keeps
# its optimisation and debug settings. The sanitizer and fuzz builds stay without them
# (_FORTIFY_SOURCE's checked calls would hide accesses from ASan), as does a build without dpkg-dev.
find_program(BMI_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT BMI_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

function(bmi_buildflags name variable)
  execute_process(
    COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${BMI_DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type's own choices, and the build path's remapping, which is dpkg's business.
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

bmi_buildflags(CPPFLAGS cppflags)
bmi_buildflags(CXXFLAGS cxxflags)
bmi_buildflags(LDFLAGS ldflags)
# _FORTIFY_SOURCE needs optimisation (without it glibc warns, and warnings can be errors): the
# fortifying define only where the build type optimises.
set(fortify ${cppflags})
list(FILTER fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
add_compile_options(${cppflags} ${cxxflags}
                    "$<$<NOT:$<CONFIG:Debug>>:${fortify}>")
add_link_options(${ldflags})
message(STATUS "Debian hardening flags: ${cppflags} ${cxxflags} ${fortify}; linker: ${ldflags}")
