# The libraries that we build on; packages.txt names their Debian packages.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Widgets PrintSupport Svg OpenGL OpenGLWidgets Sql Test)
# Qt would define each target's own folders here, which defeats the precompiled headers and the cache.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
# Compiles the programs' translation catalogues.
find_program(KESTRANE_LRELEASE lrelease HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
find_package(OpenGL REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(geos REQUIRED IMPORTED_TARGET geos)
pkg_check_modules(libzip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(freexl REQUIRED IMPORTED_TARGET freexl)
# The project server: password hashes, tokens and signatures; its HTTP and TLS on Boost.Beast and Asio,
# with OpenSSL; the HTTP client that asks the firm's other server.
pkg_check_modules(libsodium REQUIRED IMPORTED_TARGET libsodium)
find_package(OpenSSL REQUIRED)
find_package(Boost 1.74 REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# The server's SQLite, set up before Qt's driver opens it.
pkg_check_modules(sqlite3 REQUIRED IMPORTED_TARGET sqlite3)
# The road tests' own keyboard map on their virtual display.
pkg_check_modules(xcb REQUIRED IMPORTED_TARGET xcb)

find_library(XLSXWRITER_LIBRARY xlsxwriter REQUIRED)
add_library(xlsxwriter::xlsxwriter UNKNOWN IMPORTED)
set_target_properties(xlsxwriter::xlsxwriter PROPERTIES IMPORTED_LOCATION "${XLSXWRITER_LIBRARY}")
