# Installation and the Debian package: both programs, the guide, the examples, the desktop entry
# and the icon. The program finds guide and examples in share/korvane beside its bin folder.
include(GNUInstallDirs)
install(TARGETS korvane korvane-cli korvane-cli-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/doc/handbuch/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane/handbuch)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/beispiele/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane/beispiele FILES_MATCHING PATTERN "*.DAT")
install(FILES ${CMAKE_SOURCE_DIR}/paket/korvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/paket/korvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lineare Regelkreise im Bildbereich untersuchen")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "KORVANE berechnet zu einem Regelkreis aus vier Blöcken Zeitantworten, Bode-Diagramm, "
    "Ortskurve, Nichols-Diagramm, PN-Plan und Monte-Carlo-Analysen, korvane-cli dasselbe ohne "
    "Bildschirm. Mit Handbuch und Beispielen.")
set(CPACK_PACKAGE_CONTACT "KORVANE <korvane@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.2), libqt6gui6 (>= 6.2), libqt6widgets6 (>= 6.2), libqt6svg6 (>= 6.2), libqt6printsupport6 (>= 6.2), qt6-qpa-plugins, libfontconfig1, zlib1g, fonts-liberation2, fonts-inconsolata, libc6, libstdc++6")
include(CPack)
