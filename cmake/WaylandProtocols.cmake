# Client code of Wayland protocols, made by wayland-scanner at build time from the protocol
# files Debian ships (wayland-protocols, plasma-wayland-protocols, the wlr protocols).
#
#   tidepane_wayland_protocol(<target> <protocol.xml>)
#
# adds the glue code of <protocol.xml> to <target> and puts its header, named
# "<protocol>-client-protocol.h", on the target's include path. Every target gets its own copy,
# so two targets may generate the same protocol.
find_program(TIDEPANE_WAYLAND_SCANNER wayland-scanner REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_package(PlasmaWaylandProtocols QUIET)

function(tidepane_wayland_protocol target xml)
  get_filename_component(protocol ${xml} NAME_WE)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-wayland)
  set(header ${folder}/${protocol}-client-protocol.h)
  set(code ${folder}/${protocol}-protocol.c)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TIDEPANE_WAYLAND_SCANNER} client-header ${xml} ${header}
    DEPENDS ${xml} VERBATIM)
  add_custom_command(OUTPUT ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TIDEPANE_WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml} VERBATIM)
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PUBLIC ${folder})
endfunction()
