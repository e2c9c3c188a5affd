# make package: a Debian package whose dependencies are computed from the libraries the programs
# really link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarabead)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision comes from the latest entry of packaging/changelog, which must be for this
# version of the program (the test debian_changelog_is_for_this_version checks it).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(DPKG_PARSECHANGELOG)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${PROJECT_SOURCE_DIR}/packaging/changelog
                            -S Version
                    OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(changelog_version MATCHES "^${PROJECT_VERSION}-([0-9]+)$")
        set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})
    else()
        message(WARNING "packaging/changelog starts with ${changelog_version}, "
                        "not with an entry for ${PROJECT_VERSION}")
    endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(CPACK_PACKAGE_VENDOR "The Tarabead developers")
set(CPACK_PACKAGE_CONTACT "The Tarabead developers <maintainers@tarabead.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarabead developers <maintainers@tarabead.org>")
# The synopsis; CPack puts it first in the Description field and turns the text below into the
# extended description (each line indented by one blank, an empty line into " .").
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "birth nakshatra reading with Rudraksha recommendations")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarabead computes the Moon's sidereal position at a person's birth, names
the birth nakshatra and writes two illustrated reports: the nakshatra's
attributes and character, and the Rudraksha beads that answer to its ruling
planet. Readings can be saved, opened from the file manager, printed and
exported as PDF.

The package also holds tarabead-cli, a command-line companion for the same
calculation, which also works through CSV files of births and writes the
reports as text or HTML.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarabead.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The clocks' history of the atlas's places comes from the system's time-zone database (the
# atlas itself, libgeonames0, is found by the library dependencies).
set(CPACK_DEBIAN_PACKAGE_DEPENDS tzdata)
# Links and the user guide open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
