# Writes the version header of the game binary: the project's version and,
# when the sources are a git checkout with git at hand, `git describe`.
# Run at every build; the header changes (and one file recompiles) only
# when the description does.
#   cmake -DSOURCE_DIR=<tree> -DVERSION=<x.y.z> -DOUT=<header> -P scripts/write_version.cmake
set(described "")
find_program(GIT git)
if(GIT AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} describe --tags --always --dirty
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(described "")
  endif()
endif()
set(text "// Generated at build time by scripts/write_version.cmake.\n#pragma once\n\nnamespace gw::version_config {\n\ninline constexpr char k_version[] = \"${VERSION}\";\n// Empty when the build was not made from a git checkout.\ninline constexpr char k_git[] = \"${described}\";\n\n}  // namespace gw::version_config\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
