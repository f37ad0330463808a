# The Windows installer: build-windows/bmi-VERSION-x64.msi from resources/bmi.wxs, made with wixl
# (msitools) from bmi.exe and its icon. wixl takes only file names relative to where it runs, so
# both are copied into msi/ beside the build's other outputs first.
find_program(BMI_WIXL wixl)
if(NOT BMI_WIXL)
  message(STATUS "wixl not found: no Windows installer (scripts/setup.sh installs it)")
  return()
endif()

# The publisher of Apps & features is the contact without the mail address.
string(REGEX REPLACE " *<[^>]*>$" "" BMI_PUBLISHER "${BMI_CONTACT}")
set(BMI_MSI ${CMAKE_BINARY_DIR}/bmi-${PROJECT_VERSION}-x64.msi)
set(BMI_MSI_STAGE ${CMAKE_BINARY_DIR}/msi)
set(BMI_MSI_SOURCE ${PROJECT_SOURCE_DIR}/resources/bmi.wxs)
file(MAKE_DIRECTORY ${BMI_MSI_STAGE})
set(icon ${PROJECT_SOURCE_DIR}/platform/win32/resources/default_icon.ico)
add_custom_command(
  OUTPUT ${BMI_MSI}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:bmi_windows> ${BMI_MSI_STAGE}/bmi.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${BMI_MSI_STAGE}/bmi.ico
  COMMAND ${BMI_WIXL} --arch x64 -D Version=${PROJECT_VERSION} -D "Publisher=${BMI_PUBLISHER}"
          -D Program=bmi.exe -D Icon=bmi.ico -o ${BMI_MSI} ${BMI_MSI_SOURCE}
  WORKING_DIRECTORY ${BMI_MSI_STAGE}
  DEPENDS bmi_windows ${BMI_MSI_SOURCE} ${icon}
  COMMENT "Writing the installer bmi-${PROJECT_VERSION}-x64.msi"
  VERBATIM)
add_custom_target(bmi_msi ALL DEPENDS ${BMI_MSI})
