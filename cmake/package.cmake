# The Debian package: `cmake --build build --target package` writes build/bmi_VERSION_ARCH.deb
# from the install rules (the program, its desktop files, icons, man page and documents).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bmi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BMI_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "body-mass index calculator with a Chinese window")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A small desktop calculator for the body-mass index. Type your height in metres\n"
    "and your weight in kilograms and press the button: the index appears with six\n"
    "significant digits, and a message names the weight category by the Chinese\n"
    "standard. The window and its messages are in Chinese.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from the binary itself; the window's texts need a font
# with Chinese characters, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
