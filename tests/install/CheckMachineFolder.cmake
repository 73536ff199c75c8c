# Stages an install with DESTDIR under a prefix it can never be run from, then checks that the
# sample motifs are in the "Themes" folder and that the machine-wide store names the final
# location, not the staging one.
set(prefix "/opt/tidepane install check")
set(machine_folder "${prefix}/${DATADIR}/tidepane")
set(staged_machine_folder "${STAGE_DIR}${machine_folder}")

file(REMOVE_RECURSE "${STAGE_DIR}")
set(ENV{DESTDIR} "${STAGE_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
unset(ENV{DESTDIR})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed (${result}):\n${output}")
endif()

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

function(machine_value out key name)
  set(ENV{TIDEPANE_MACHINE_DIR} "${staged_machine_folder}")
  execute_process(
    COMMAND "${STAGE_DIR}${prefix}/${BINDIR}/tidepane" reg get
            "HKEY_LOCAL_MACHINE\\Software\\korvani\\tidepane${key}" "${name}"
    RESULT_VARIABLE result OUTPUT_VARIABLE text OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "tidepane reg get ${key} ${name} failed (${result})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

machine_value(install_dir "" InstallDir)
if(NOT install_dir STREQUAL machine_folder)
  message(FATAL_ERROR "InstallDir is '${install_dir}', expected '${machine_folder}'")
endif()
machine_value(version "" VersionThemes)
if(version STREQUAL "")
  message(FATAL_ERROR "VersionThemes is missing")
endif()
machine_value(picture "\\settings" BackgroundImage)
if(picture STREQUAL "" OR NOT EXISTS "${staged_machine_folder}/Themes/${picture}")
  message(FATAL_ERROR "default motif picture '${picture}' is not among the installed samples")
endif()
machine_value(language "\\settings" Language)
if(NOT language STREQUAL "2")
  message(FATAL_ERROR "Language is '${language}', expected 2")
endif()

file(REMOVE_RECURSE "${STAGE_DIR}")
message(STATUS "machine folder installed with ${sample_count} sample files, default motif ${picture}")
