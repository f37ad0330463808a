# The warnings of every target of ours; with BMI_WERROR (the ci presets) they are errors.
function(bmi_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic
    -Wconversion -Wsign-conversion -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
  if(BMI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC's flow analysis misreads the sanitizers' instrumentation and reports uninitialised members
  # inside the standard library (std::regex, std::variant); the normal build keeps the check.
  if(BMI_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
  endif()
  # GCC 12 at -O3 reports overlapping copies inside std::string's own concatenation (a known
  # false positive of its -Wrestrict); no code of ours copies with restrict semantics.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
