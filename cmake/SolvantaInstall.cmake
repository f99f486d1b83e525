# Where `cmake --install` puts things, and the names the installed files share.
include(GNUInstallDirs)

# One id names the desktop entry, the AppStream record and the icon, so desktops can match them.
set(SOLVANTA_APP_ID "org.solvanta.Solvanta")

set(SOLVANTA_PACKAGE_MAINTAINER "Solvanta developers <developers@solvanta.invalid>"
    CACHE STRING "Maintainer named in the Debian packages and their changelog")
