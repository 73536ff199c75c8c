# What an installation holds beyond the programs and resources (the manual pages and the
# package documents), and the Debian package built from it with CPack:
#   cmake --build BUILD --target package     (or scripts/package-deb.sh from a clean build)

set(TIDEPANE_PACKAGE_MAINTAINER "Tidepane developers <tidepane@example.org>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")

# Manual pages, compressed as Debian wants them.
set(man_pages TidepaneSaver.1 tidepane.1)
set(compressed_man_pages)
foreach(page IN LISTS man_pages)
  configure_file(${PROJECT_SOURCE_DIR}/docs/${page}.in ${PROJECT_BINARY_DIR}/docs/${page} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/docs/${page}.gz
    COMMAND gzip -9 -n -f -k ${page}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/docs
    DEPENDS ${PROJECT_BINARY_DIR}/docs/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND compressed_man_pages ${PROJECT_BINARY_DIR}/docs/${page}.gz)
endforeach()

# The package's documents: the licences of the bundled pictures and the changelog.
execute_process(COMMAND date -R -u -d "${TIDEPANE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TIDEPANE_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog.in
               ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9 -n -f -k changelog
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/package
  DEPENDS ${PROJECT_BINARY_DIR}/package/changelog
  COMMENT "Compressing the changelog")
add_custom_target(tidepane_documents ALL
  DEPENDS ${compressed_man_pages} ${PROJECT_BINARY_DIR}/package/changelog.gz)

install(FILES ${compressed_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(package_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/tidepane)
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright
              ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${package_doc_dir})

# The Debian package. It is staged with DESTDIR so that the install step writes the final
# machine folder into the machine-wide store, and installs under /usr whatever prefix the
# build was configured with (the programs find their data beside themselves).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidepane)
set(CPACK_PACKAGE_VENDOR korvani)
set(CPACK_PACKAGE_CONTACT "${TIDEPANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver that brings a still picture to life")
set(CPACK_PACKAGE_DESCRIPTION
  "Tidepane animates a photo inside areas drawn on it: water moves in waves,\n"
  "snow falls and piles up, bubbles and smoke rise, barriers delete or hide\n"
  "particles, and two lines of text glide and fade over the picture. It runs\n"
  "as a screen saver (also inside XScreenSaver), as a movable window, and it\n"
  "is the editor of its motifs. Sample motifs come with it.\n"
  "\n"
  "The tidepane tool reads and writes the settings, exchanges profiles and\n"
  "renders snapshots of a motif without a display.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries from the binaries; then what the program loads at run time: GStreamer for the
# music (the ugly, bad and libav plug-ins add MP3, WMA and MIDI), TIF pictures, and the
# Liberation fonts that give "Arial" its metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-image-formats-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-ugly, gstreamer1.0-libav, gstreamer1.0-plugins-bad, timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xscreensaver)
# The administrator's machine-wide store in /etc belongs to no package file: purge removes it.
# (CPack adds a postinst that runs ldconfig for the libraries below /usr/lib itself.)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/resources/package/postrm)
include(CPack)
