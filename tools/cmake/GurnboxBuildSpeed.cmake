# What makes a fresh build quicker (figures in docs/benchmarks.md).
#
# Nearly every file includes the same Qt and standard headers, and parsing
# them took most of the time of a small file. They are precompiled once, in
# one header every target uses (gurnbox_precompile), and once more with
# GoogleTest for the test programs. Every target is built with the same
# compiler options, which is what a shared precompiled header needs; the
# compiler checks that and warns (-Winvalid-pch) when one does not fit.
#
# The effect families are dozens of files of a few lines each: they are
# compiled in batches (unity builds, gurnbox_module's UNITY).
#
# Either can be switched off, e.g. for a shared ccache across several build
# folders: the precompiled header is made in each build folder, so objects
# that use it are cached for that folder only.
option(GURNBOX_PCH "Precompile the Qt and standard headers every target uses" ON)
option(GURNBOX_UNITY "Compile the effect families' small files in batches" ON)

# ccache caches files that use a precompiled header only when told to accept
# one made moments before (ccache's "Precompiled headers" notes).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

# lld links the many test programs several times faster than the default
# linker; it is used where it is installed (tools/setup.sh installs it).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld GURNBOX_HAS_LLD)
if(GURNBOX_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

set(GURNBOX_PRECOMPILED_HEADERS
  <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <mutex> <optional> <string>
  <string_view> <utility> <vector>
  <QByteArray> <QColor> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash>
  <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLoggingCategory> <QMutex> <QObject>
  <QPointF> <QPointer> <QRectF> <QRegularExpression> <QSize> <QSizeF> <QString> <QStringList>
  <QThread> <QTimer> <QTransform> <QUrl> <QVariant> <QVariantMap>)
set(GURNBOX_PRECOMPILED_SOURCE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)

if(GURNBOX_PCH)
  add_library(gurnbox_precompiled STATIC ${GURNBOX_PRECOMPILED_SOURCE})
  target_link_libraries(gurnbox_precompiled PRIVATE Qt6::Core Qt6::Gui)
  target_precompile_headers(gurnbox_precompiled PRIVATE ${GURNBOX_PRECOMPILED_HEADERS})
  set_target_properties(gurnbox_precompiled PROPERTIES AUTOMOC OFF)
endif()

# gurnbox_precompile(<target> [TESTS]): <target> uses the shared precompiled
# header; TESTS: the one with GoogleTest. Headers that read the QT_*_LIB
# macros (<QTest> does) stay out: those macros differ between targets.
function(gurnbox_precompile target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT GURNBOX_PCH)
    return()
  endif()
  if(ARG_TESTS)
    if(NOT TARGET gurnbox_precompiled_tests)
      add_library(gurnbox_precompiled_tests STATIC ${GURNBOX_PRECOMPILED_SOURCE})
      target_link_libraries(gurnbox_precompiled_tests PRIVATE Qt6::Core Qt6::Gui Qt6::Test GTest::gtest)
      target_precompile_headers(gurnbox_precompiled_tests PRIVATE
        ${GURNBOX_PRECOMPILED_HEADERS} <gtest/gtest.h> <QBuffer> <QProcess> <QTemporaryDir>)
      set_target_properties(gurnbox_precompiled_tests PROPERTIES AUTOMOC OFF)
    endif()
    target_precompile_headers(${target} REUSE_FROM gurnbox_precompiled_tests)
  else()
    target_precompile_headers(${target} REUSE_FROM gurnbox_precompiled)
  endif()
endfunction()
