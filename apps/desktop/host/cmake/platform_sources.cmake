# The platform layer's sources for the target system. A file ending in _posix.cpp is the Linux
# desktop's (POSIX calls, XDG folders, the Secret Service, GIO), one ending in _win32.cpp the
# Windows one; every other file is shared. The choice is made here, never with #ifdef.
function(pelundo_platform_sources out_var)
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/platform/*.cpp)
  if(WIN32)
    list(FILTER all EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER all EXCLUDE REGEX "_win32\\.cpp$")
  endif()
  set(${out_var} ${all} PARENT_SCOPE)
endfunction()
