# Packages made by CPack from the install rules: a .deb on Debian (scripts/package.sh) and
# an NSIS installer on Windows, where windeployqt puts the Qt libraries beside the program.

set(KRANVEL_PACKAGE_CONTACT "Кранвель <kranvel@example.org>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME kranvel)
set(CPACK_PACKAGE_VENDOR "Кранвель")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KRANVEL_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "School lesson timetable editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Kranvel keeps a school's classes, teachers, teaching load and rooms and edits the \
timetable of each day as a grid: teacher and room clashes and idle periods are marked as \
you type, a weekly template fills any date, a day can be arranged automatically, and the \
timetable is written as spreadsheet and word-processor documents. kranvel-cli checks, \
arranges, exports and publishes days without a window.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kranvel)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_DISPLAY_NAME "Kranvel ${PROJECT_VERSION}")
    set(CPACK_NSIS_PACKAGE_NAME Kranvel)
    set(CPACK_NSIS_MUI_ICON ${KRANVEL_ICON_ICO})
    set(CPACK_NSIS_MUI_UNIICON ${KRANVEL_ICON_ICO})
    set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\kranvel.exe)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # The menu entry opens the last school used, as the desktop entry does on Linux.
    set(CPACK_NSIS_CREATE_ICONS_EXTRA
        "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Kranvel.lnk' '$INSTDIR\\\\bin\\\\kranvel.exe' '--last-workspace'")
    set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$START_MENU\\\\Kranvel.lnk'")
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    # The libraries linked come from dpkg-shlibdeps; the plugins Qt loads at run time and
    # the font the documents name are listed here.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6sql6-sqlite, qt6-qpa-plugins, fonts-crosextra-carlito")
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-calc, libreoffice-writer")
endif()

include(CPack)
