# The Debian package (`make package`, or `cpack -G DEB` in the build folder):
# gurnbox_<version>_amd64.deb with everything the install rules put under
# /usr. Libraries the programs link are found by dpkg-shlibdeps; what Qt
# loads at run time (QML modules, image and SQL plugins, Mesa's EGL and
# software rasteriser) is declared here, as tools/setup.sh installs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gurnbox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Gurnbox developers")
set(CPACK_PACKAGE_CONTACT "The Gurnbox developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn faces into funny pictures")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Gurnbox turns a photo of a face into a funny picture: GPU face distortions,\n\
colour filters and AI styles, with a library of saved pictures. It comes as\n\
a desktop app (gurnbox-app) and a command line tool (gurnbox).")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://gurnbox.app")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, \
qml6-module-qtquick-window, qml6-module-qtquick-templates, qml6-module-qtqml-workerscript, \
qml6-module-qtquick-shapes, qml6-module-qt5compat-graphicaleffects, qml6-module-qtmultimedia, \
libqt6svg6, libqt6sql6-sqlite, libegl-mesa0, libgl1-mesa-dri, fontconfig, \
libavcodec59, libavformat59, libswscale6, libavutil57, libwebp7, libwebpmux3, libimagequant0, libdlib-data")
# The platform themes give the desktop's own file chooser (the portal's, or
# GTK's) instead of Qt's widget dialog.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, fonts-dejavu-core, bash-completion, qt6-wayland, \
qt6-xdgdesktopportal-platformtheme, qt6-gtk-platformtheme")
# Only for a shared quota store on a PostgreSQL server (GURNBOX_DOCSTORE).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
include(CPack)
