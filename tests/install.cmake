# Installs the build into PREFIX as the README says, with --strip, and checks what lands
# there: cmake -DBUILD=DIR -DPREFIX=DIR -P install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected bin/vortane share/applications/vortane.desktop
    share/metainfo/example.vortane.vortane.metainfo.xml
    share/icons/hicolor/scalable/apps/vortane.svg share/man/man1/vortane.1
    share/doc/vortane/EB-Garamond-OFL.txt)
foreach(size 16 24 32 48 64 128 256)
  set(png share/icons/hicolor/${size}x${size}/apps/vortane.png)
  list(APPEND expected ${png})
  if(EXISTS ${PREFIX}/${png})
    # The width and the height in the PNG header, each 4 bytes from byte 16 on.
    file(READ ${PREFIX}/${png} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex ${hex})
    string(LENGTH ${hex} digits)
    math(EXPR zeros "8 - ${digits}")
    string(REPEAT 0 ${zeros} pad)
    if(NOT header STREQUAL "${pad}${hex}${pad}${hex}")
      message(FATAL_ERROR "${png} is not ${size} × ${size} pixels (${header})")
    endif()
  endif()
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "${file} was not installed")
  endif()
endforeach()

execute_process(COMMAND readelf --section-headers ${PREFIX}/bin/vortane OUTPUT_VARIABLE sections)
if(sections MATCHES "\\.debug_info|\\.symtab")
  message(FATAL_ERROR "bin/vortane was installed with its debugging data")
endif()
