# Run at install time for Windows, after every file is in place: each text
# file of the install, everything but the program, ends its lines with
# CR LF, as Notepad and a Windows learner's other tools expect. The source
# tree keeps LF; a line that already ends with CR LF is left as it is.

set(top "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${top}/*")
foreach(file IN LISTS installed)
    if(file MATCHES "\\.(exe|dll)$")
        continue()
    endif()
    file(READ "${file}" text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${file}" "${text}")
endforeach()
