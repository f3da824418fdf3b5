# Four precompiled headers serve all targets: with or without Qt Widgets, with or without GoogleTest.
# They hold outside headers only, so no edit of ours rebuilds them.

set(KESTRANE_PCH_core
    <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory> <numbers> <numeric> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QObject> <QSet> <QString> <QStringList>)
set(KESTRANE_PCH_widgets ${KESTRANE_PCH_core}
    <QApplication> <QBoxLayout> <QButtonGroup> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QFormLayout>
    <QGridLayout> <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter>
    <QPointer> <QPushButton> <QRadioButton> <QSplitter> <QStackedWidget> <QStyledItemDelegate> <QTabWidget>
    <QTableWidget> <QTimer> <QToolButton> <QTreeWidget>)
set(KESTRANE_PCH_tests <random> <QTemporaryDir> <gtest/gtest.h> <gmock/gmock.h>)

function(_kestrane_pch_target name headers)
    set(source "${PROJECT_BINARY_DIR}/pch/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${headers})
    # The compiler never writes the same bytes twice, so the cache is told what the header is made of.
    string(SHA256 sum "${headers} ${Qt6_VERSION} ${GTest_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
    set(extension gch)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(extension pch)
    endif()
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.${extension}.sum" CONTENT "${sum}")
endfunction()

_kestrane_pch_target(pch_core "${KESTRANE_PCH_core}" Qt6::Core)
_kestrane_pch_target(pch_widgets "${KESTRANE_PCH_widgets}" Qt6::Widgets)
_kestrane_pch_target(pch_core_tests "${KESTRANE_PCH_core};${KESTRANE_PCH_tests}" Qt6::Gui Qt6::Test GTest::gmock)
_kestrane_pch_target(pch_widgets_tests "${KESTRANE_PCH_widgets};${KESTRANE_PCH_tests}"
    Qt6::Widgets Qt6::Test GTest::gmock)

function(kestrane_precompile_headers target windows for_tests)
    set(name pch_core)
    if(windows)
        set(name pch_widgets)
    endif()
    if(for_tests)
        string(APPEND name _tests)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${name})
endfunction()
