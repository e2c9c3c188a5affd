# cmake -DBUILD_DIR=... -DSCRATCH=... -P CheckInstallTree.cmake
# Installs the build under SCRATCH and fails unless every file a desktop user needs is there.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
    bin/tarabead
    bin/tarabead-cli
    share/applications/org.tarabead.Tarabead.desktop
    share/metainfo/org.tarabead.Tarabead.metainfo.xml
    share/mime/packages/org.tarabead.Tarabead.xml
    share/icons/hicolor/scalable/apps/tarabead.svg
    share/icons/hicolor/scalable/mimetypes/application-x-tarabead-reading.svg
    share/man/man1/tarabead.1.gz
    share/man/man1/tarabead-cli.1.gz
    share/doc/tarabead/copyright
    share/doc/tarabead/changelog.Debian.gz
    share/doc/tarabead/CREDITS.md)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/tarabead.png
                         share/icons/hicolor/${size}x${size}/mimetypes/application-x-tarabead-reading.png)
endforeach()
file(GLOB_RECURSE guide RELATIVE ${SCRATCH} ${SCRATCH}/share/*/index.html)
if(NOT guide)
    message(FATAL_ERROR "the user guide (index.html) is not installed")
endif()
set(missing "")
foreach(f IN LISTS expected)
    if(NOT EXISTS ${SCRATCH}/${f})
        list(APPEND missing ${f})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "missing from the install tree: ${missing}")
endif()
# Compressed files carry no name or time stamp in their gzip header (-n), so that the package is the
# same from one build to the next: the header's flag byte (offset 3) has no FNAME bit and the four
# bytes of MTIME (offsets 4 to 7) are zero.
foreach(f IN LISTS expected)
    if(f MATCHES "[.]gz$")
        file(READ ${SCRATCH}/${f} header LIMIT 8 HEX)
        string(SUBSTRING "${header}" 6 10 flags_and_mtime)
        if(NOT flags_and_mtime STREQUAL "0000000000")
            list(APPEND stamped ${f})
        endif()
    endif()
endforeach()
if(stamped)
    message(FATAL_ERROR "gzip'd with a name or time stamp (use gzip -n): ${stamped}")
endif()
message(STATUS "install tree complete: ${expected};${guide}")
