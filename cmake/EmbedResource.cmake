# Compiles data files into the program: each file becomes a generated C++ source with one
# function that returns the file's bytes as a std::string_view.
#
# In a CMakeLists.txt:  include(${PROJECT_SOURCE_DIR}/cmake/EmbedResource.cmake)
#                       tidepane_embed_resource(<target> <function> <data file> <header>)
# The header declares the function in namespace tidepane::embedded.
#
# The same file, run as a script (cmake -P), writes one generated source:
#   -DINPUT=<data file> -DOUTPUT=<source> -DFUNCTION=<name> -DHEADER=<include path>

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes to a line keeps the generated source readable (CMake regexes have no {n}).
  string(REPEAT "0x[0-9a-f][0-9a-f]," 16 lineOfBytes)
  string(REGEX REPLACE "(${lineOfBytes})" "\\1\n    " bytes "${bytes}")
  file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} at build time; edit the data file instead.
#include \"${HEADER}\"

namespace tidepane::embedded {
namespace {
// The file's bytes and a terminating zero, so an empty file still gives a valid array.
const unsigned char kBytes[] = {
    ${bytes}0x00};
}  // namespace

std::string_view ${FUNCTION}() {
    return {reinterpret_cast<const char*>(kBytes), ${size}};
}

}  // namespace tidepane::embedded
")
  file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.tmp")
  return()
endif()

function(tidepane_embed_resource target function input header)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DFUNCTION=${function}
            -DHEADER=${header} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${input} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Embedding ${input}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
