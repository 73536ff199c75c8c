# Installs the build twice and checks the machine folder each install gives the programs:
# - staged with DESTDIR under a prefix it can never be run from: the sample motifs are in the
#   "Themes" folder and the machine-wide store names the final location, not the staging one;
# - under a prefix other than the one the build was configured for, and run from there without
#   TIDEPANE_MACHINE_DIR: the programs find the store beside themselves, and the install step
#   names that folder.

# The installed tool's reading of a machine-wide value; `machine_dir` is the TIDEPANE_MACHINE_DIR
# to run it with ("" for none).
function(machine_value out tool machine_dir key name)
  if(machine_dir STREQUAL "")
    unset(ENV{TIDEPANE_MACHINE_DIR})
  else()
    set(ENV{TIDEPANE_MACHINE_DIR} "${machine_dir}")
  endif()
  execute_process(
    COMMAND "${tool}" reg get "HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane${key}" "${name}"
    RESULT_VARIABLE result OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE)
  unset(ENV{TIDEPANE_MACHINE_DIR})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "tidepane reg get ${key} ${name} failed (${result})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(install_build prefix output_variable)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "install into ${prefix} failed (${result}):\n${output}")
  endif()
  set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

# Staged install.
set(prefix "/opt/tidepane install check")
set(machine_folder "${prefix}/${DATADIR}/tidepane")
set(staged_machine_folder "${STAGE_DIR}${machine_folder}")
set(staged_tool "${STAGE_DIR}${prefix}/${BINDIR}/tidepane")

file(REMOVE_RECURSE "${STAGE_DIR}")
set(ENV{DESTDIR} "${STAGE_DIR}")
install_build("${prefix}" output)
unset(ENV{DESTDIR})

file(GLOB samples RELATIVE "${THEMES_DIR}" "${THEMES_DIR}/*")
list(LENGTH samples sample_count)
if(sample_count EQUAL 0)
  message(FATAL_ERROR "no sample motifs in ${THEMES_DIR}")
endif()
foreach(sample IN LISTS samples)
  if(NOT EXISTS "${staged_machine_folder}/Themes/${sample}")
    message(FATAL_ERROR "missing installed sample: Themes/${sample}")
  endif()
endforeach()

machine_value(install_dir "${staged_tool}" "${staged_machine_folder}" "" InstallDir)
if(NOT install_dir STREQUAL machine_folder)
  message(FATAL_ERROR "InstallDir is '${install_dir}', expected '${machine_folder}'")
endif()
machine_value(version "${staged_tool}" "${staged_machine_folder}" "" VersionThemes)
if(version STREQUAL "")
  message(FATAL_ERROR "VersionThemes is missing")
endif()
machine_value(picture "${staged_tool}" "${staged_machine_folder}" "\\settings" BackgroundImage)
if(picture STREQUAL "" OR NOT EXISTS "${staged_machine_folder}/Themes/${picture}")
  message(FATAL_ERROR "default motif picture '${picture}' is not among the installed samples")
endif()
# The language is left to each user's locale, which the first start stores.
machine_value(language "${staged_tool}" "${staged_machine_folder}" "\\settings" Language)
if(NOT language STREQUAL "")
  message(FATAL_ERROR "Language is '${language}', expected none: the user's locale decides")
endif()
file(REMOVE_RECURSE "${STAGE_DIR}")

# Install under another prefix, run from there.
set(relocated "${STAGE_DIR}/relocated prefix")
if(relocated STREQUAL CONFIGURED_PREFIX)
  message(FATAL_ERROR "the relocated prefix must differ from the configured one")
endif()
set(relocated_machine_folder "${relocated}/${DATADIR}/tidepane")
install_build("${relocated}" output)
string(FIND "${output}" "Machine folder the programs will use: ${relocated_machine_folder}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the install step does not name ${relocated_machine_folder}:\n${output}")
endif()
machine_value(install_dir "${relocated}/${BINDIR}/tidepane" "" "" InstallDir)
if(NOT install_dir STREQUAL relocated_machine_folder)
  message(FATAL_ERROR "the relocated tool reads InstallDir '${install_dir}', expected '${relocated_machine_folder}'")
endif()
file(REMOVE_RECURSE "${STAGE_DIR}")

message(STATUS "machine folder installed with ${sample_count} sample files, default motif ${picture}")
