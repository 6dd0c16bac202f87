# `cpack -G DEB` in the build folder makes velmora_<version>_amd64.deb from the install rules.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora developers")
set(CPACK_PACKAGE_CONTACT "Velmora developers <developers@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drill the four operations on complex numbers")
# One string: a list's items would be joined with ";".
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Velmora shows random exercises on complex numbers with small whole-number\n"
    "parts, such as (3-i) x (-2+5i), reads the answer typed as a+bi, judges it\n"
    "to three decimals and keeps the score of a drill.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations name the message box's button in the user's language; Qt's Wayland
# plugin lets the window run natively in a Wayland session instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})

include(GNUInstallDirs)

# Compresses `file` of the build folder into `file`.gz reproducibly, as Debian wants its
# documentation, by the target `target`, and installs it into `destination`.
function(velmora_install_gzipped target file destination)
    velmora_add_custom_command(OUTPUT ${file}.gz
        COMMAND gzip -9nc ${file} > ${file}.gz
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    add_custom_target(${target} ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz DESTINATION ${destination})
endfunction()

# A native package's changelog.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in changelog @ONLY)
velmora_install_gzipped(debian_changelog changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The manual page velmora(1).
configure_file(${PROJECT_SOURCE_DIR}/docs/velmora.1.in velmora.1 @ONLY)
velmora_install_gzipped(velmora_man_page velmora.1 ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
