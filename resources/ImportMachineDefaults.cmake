# Install step: writes the machine-wide settings store into the installed machine folder.
# Paths are worked out here, at install time, so that "cmake --install --prefix …" and DESTDIR
# staging both come out right: InstallDir names the final folder, the store goes into the
# staged one. Expects TIDEPANE_DATADIR, TIDEPANE_BINDIR, TIDEPANE_REG_TEMPLATE and
# TIDEPANE_REG_FILE from the install rules.

function(installed_path out relative)
  if(IS_ABSOLUTE "${relative}")
    set(${out} "${relative}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${relative}" PARENT_SCOPE)
  endif()
endfunction()

installed_path(datadir "${TIDEPANE_DATADIR}")
installed_path(bindir "${TIDEPANE_BINDIR}")
set(machine_folder "${datadir}/tidepane")
set(staged_machine_folder "$ENV{DESTDIR}${machine_folder}")

# Texts in a .reg file escape "\" and the double quote.
string(REPLACE "\\" "\\\\" TIDEPANE_MACHINE_FOLDER "${machine_folder}")
string(REPLACE "\"" "\\\"" TIDEPANE_MACHINE_FOLDER "${TIDEPANE_MACHINE_FOLDER}")
configure_file("${TIDEPANE_REG_TEMPLATE}" "${TIDEPANE_REG_FILE}" @ONLY)

# The programs find this folder beside themselves ("../share/tidepane" from "bin/"), under
# whatever prefix they were installed.
if("$ENV{DESTDIR}" STREQUAL "")
  message(STATUS "Machine folder the programs will use: ${machine_folder}")
else()
  message(STATUS "Machine folder the programs will use: ${machine_folder} (staged in ${staged_machine_folder})")
endif()
set(ENV{TIDEPANE_MACHINE_DIR} "${staged_machine_folder}")
execute_process(COMMAND "$ENV{DESTDIR}${bindir}/tidepane" reg import "${TIDEPANE_REG_FILE}"
                RESULT_VARIABLE result)
unset(ENV{TIDEPANE_MACHINE_DIR})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "tidepane reg import ${TIDEPANE_REG_FILE} failed: ${result}")
endif()
