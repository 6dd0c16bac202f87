# `cpack -G DEB` in the build folder makes velmora_<version>_amd64.deb from the install rules.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora developers")
set(CPACK_PACKAGE_CONTACT "Velmora developers <developers@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drill the four operations on complex numbers")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora shows random exercises on complex numbers with small whole-number parts, such as\n"
    "(3-i) x (-2+5i), reads the answer typed as a+bi, judges it to three decimals and keeps\n"
    "the score of a drill.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})

include(CPack)
