# The documentation that is installed beside the program: the manual page, the changelog and
# the licence, where Debian's layout puts them. The Debian package itself comes from debian/.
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

# The changelog is the Debian package's.
configure_file(${PROJECT_SOURCE_DIR}/debian/changelog changelog COPYONLY)
velmora_install_gzipped(debian_changelog changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The manual page velmora(1).
configure_file(${PROJECT_SOURCE_DIR}/docs/velmora.1.in velmora.1 @ONLY)
velmora_install_gzipped(velmora_man_page velmora.1 ${CMAKE_INSTALL_MANDIR}/man1)
