# Warnings are errors on every target of ours.
function(bmi_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wconversion -Wsign-conversion -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
  # GCC's flow analysis misreads the sanitizers' instrumentation and reports uninitialised members
  # inside the standard library (std::regex, std::variant); the normal build keeps the check.
  if(BMI_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
  endif()
endfunction()
