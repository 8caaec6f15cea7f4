cmake_minimum_required(VERSION 3.25)
# The boundary between game libraries: every game file may include the headers of its own
# library and of the libraries that library links (directly or through them), and nothing else,
# although every game header lies under the one include root src/. Checked over the whole tree,
# then once more with a planted file whose include its library does not link, which must fail.
foreach(var LIBRARY_MAP SOURCE_DIR PLANTED PLANTED_LIBRARY PLANTED_HEADER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
include(${LIBRARY_MAP})

# Which library owns each file.
foreach(library IN LISTS MIVY_LIBRARIES)
  foreach(file IN LISTS MIVY_FILES_${library})
    set(OWNER_${file} ${library})
  endforeach()
endforeach()

# Appends to `out` one line per include of a file of `library` that names a header of a library
# it does not link.
function(check_files library files out)
  set(found "")
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" header "${line}")
      set(owner "")
      foreach(root src platform)
        if(NOT owner AND DEFINED OWNER_${SOURCE_DIR}/${root}/${header})
          set(owner ${OWNER_${SOURCE_DIR}/${root}/${header}})
        endif()
      endforeach()
      if(NOT owner OR owner STREQUAL library OR owner IN_LIST MIVY_LINKS_${library})
        continue()
      endif()
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      list(APPEND found "${shown} (${library}) includes ${header}, a header of ${owner}, which ${library} does not link")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(library IN LISTS MIVY_LIBRARIES)
  if(NOT library MATCHES "^game_")
    continue()
  endif()
  check_files(${library} "${MIVY_FILES_${library}}" found)
  list(APPEND violations ${found})
endforeach()
if(violations)
  list(JOIN violations "\n  " shown)
  message(FATAL_ERROR "game files include headers of libraries their library does not link:\n  ${shown}")
endif()

# The check itself: a file planted in a low library that includes a header of a high one.
check_files(${PLANTED_LIBRARY} ${PLANTED} planted)
if(NOT planted MATCHES "${PLANTED_HEADER}")
  message(FATAL_ERROR "a planted include of ${PLANTED_HEADER} in ${PLANTED_LIBRARY} went unnoticed")
endif()
message(STATUS "every game file includes only what its library links")
