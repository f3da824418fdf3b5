# One library, one test program and one benchmark program per folder, their sources found by pattern.
#
# The folder src/a/b is the target a_b. USES and TESTS_USE list folders under src/ ("members/girder"),
# test-support folders ("support/prompts") and outside targets ("Qt6::Widgets"). A program or plug-in in
# such a list is built first instead of being linked.

include(GoogleTest)

math(EXPR KESTRANE_TEST_TIMEOUT_SECONDS "600 * ${KESTRANE_TEST_SLOWDOWN}")

# kestrane_library(USES ... [PRIVATE ...] [TESTS_USE ...] [TESTS_NEED_DISPLAY])
function(kestrane_library)
    cmake_parse_arguments(arg "TESTS_NEED_DISPLAY" "" "USES;PRIVATE;TESTS_USE" ${ARGN})
    _kestrane_current_folder(src folder target)
    _kestrane_add(${target} SHARED "${CMAKE_CURRENT_SOURCE_DIR}" ${arg_USES})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME kestrane_${target} KESTRANE_PRIVATE "${arg_PRIVATE}")
    install(TARGETS ${target} LIBRARY DESTINATION lib)
    _kestrane_add_checks(${folder} ${arg_TESTS_NEED_DISPLAY} ${folder} ${arg_TESTS_USE})
endfunction()

# kestrane_program(NAME USES ... [PLUGIN] [TESTS_USE ...] [TESTS_NEED_DISPLAY]): bin/NAME, or bin/NAME.so.
function(kestrane_program name)
    cmake_parse_arguments(arg "PLUGIN;TESTS_NEED_DISPLAY" "" "USES;TESTS_USE" ${ARGN})
    if(arg_PLUGIN)
        _kestrane_add(${name} MODULE "${CMAKE_CURRENT_SOURCE_DIR}" ${arg_USES})
        set_target_properties(${name} PROPERTIES
            PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    else()
        _kestrane_add(${name} PROGRAM "${CMAKE_CURRENT_SOURCE_DIR}" ${arg_USES})
    endif()
    _kestrane_current_folder(src folder target)
    if(NOT folder MATCHES "^\\.\\.")
        install(TARGETS ${name} DESTINATION bin)
        _kestrane_add_checks(${folder} ${arg_TESTS_NEED_DISPLAY} ${name} ${arg_USES} ${arg_TESTS_USE})
    endif()
endfunction()

# kestrane_test_support(USES ...): fixtures that several test programs share, in tests/support/<name>.
function(kestrane_test_support)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    _kestrane_current_folder(tests folder target)
    _kestrane_add(${target} STATIC "${CMAKE_CURRENT_SOURCE_DIR}" ${arg_USES})
    _kestrane_make_test_target(${target})
endfunction()

# kestrane_tests(USES ... [NEED_DISPLAY] [PROCESSORS N]): for a folder under tests/ that mirrors no folder of
# src/. With PROCESSORS each of its tests counts as N against ctest's --parallel, for tests that run programs
# of their own beside them.
function(kestrane_tests)
    cmake_parse_arguments(arg "NEED_DISPLAY" "PROCESSORS" "USES" ${ARGN})
    _kestrane_current_folder(tests folder target)
    set(_kestrane_test_processors ${arg_PROCESSORS})
    _kestrane_add_checks(${folder} ${arg_NEED_DISPLAY} ${arg_USES})
endfunction()

# Resolves the USES lists, once all folders have declared their targets.
function(kestrane_connect_targets)
    get_property(targets GLOBAL PROPERTY KESTRANE_TARGETS)
    foreach(target IN LISTS targets)
        _kestrane_link(${target} PUBLIC KESTRANE_USES)
        _kestrane_link(${target} PRIVATE KESTRANE_PRIVATE)
    endforeach()
    foreach(target IN LISTS targets)
        _kestrane_has_windows(${target} windows)
        get_target_property(for_tests ${target} KESTRANE_FOR_TESTS)
        kestrane_precompile_headers(${target} ${windows} ${for_tests})
        get_target_property(harness ${target} KESTRANE_HARNESS)
        if(harness)
            target_link_libraries(${target} PRIVATE ${harness} harness_$<IF:$<BOOL:${windows}>,widgets,gui>)
        endif()
    endforeach()
endfunction()

function(_kestrane_current_folder root folder_out target_out)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/${root}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" "_" target "${folder}")
    set(${folder_out} "${folder}" PARENT_SCOPE)
    set(${target_out} "${target}" PARENT_SCOPE)
endfunction()

# The sources below `directory`, less those of the subfolders that are targets of their own.
function(_kestrane_sources directory out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${directory}/*.cpp" "${directory}/*.h" "${directory}/*.qrc")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${directory}")
    string(REGEX REPLACE "^(tests|bench)/" "src/" mirrored "${folder}")
    foreach(root IN ITEMS "${directory}" "${PROJECT_SOURCE_DIR}/${mirrored}")
        file(GLOB_RECURSE lists RELATIVE "${root}" "${root}/CMakeLists.txt")
        list(REMOVE_ITEM lists CMakeLists.txt)
        list(TRANSFORM lists REPLACE "CMakeLists.txt$" "")
        foreach(subfolder IN LISTS lists)
            list(FILTER sources EXCLUDE REGEX "/${folder}/${subfolder}")
        endforeach()
    endforeach()
    set(${out} "${sources}" PARENT_SCOPE)
endfunction()

function(_kestrane_add target kind directory)
    _kestrane_sources("${directory}" sources)
    if(kind STREQUAL "PROGRAM")
        add_executable(${target} ${sources})
    else()
        add_library(${target} ${kind} ${sources})
    endif()
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC Qt6::Core)
    set_target_properties(${target} PROPERTIES
        AUTORCC ON DEFINE_SYMBOL "" LINKER_LANGUAGE CXX KESTRANE_USES "${ARGN}" KESTRANE_FOR_TESTS OFF)
    set_property(GLOBAL APPEND PROPERTY KESTRANE_TARGETS ${target})
    _kestrane_restamp_moc(${target} "${sources}")
endfunction()

# Ninja runs a target's moc step again only when a file that the step read last time changed: a header
# added to the folder since, or one taken away, would stay out of the target's moc output, or in it, until
# the build tree was made anew. A changed list of sources takes the step's stamp away.
function(_kestrane_restamp_moc target sources)
    string(SHA1 listed "${sources}")
    set(record "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_sources.sha1")
    set(before "")
    if(EXISTS "${record}")
        file(READ "${record}" before)
    endif()
    if(NOT listed STREQUAL before)
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        file(WRITE "${record}" "${listed}")
    endif()
endfunction()

function(_kestrane_make_test_target target)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    # Failed assertions print Qt's texts readably in every test, whatever it includes.
    target_compile_options(${target} PRIVATE
        "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/harness/qt_printers.h")
    target_link_libraries(${target} PUBLIC harness_paths Qt6::Gui Qt6::Test GTest::gmock)
    set_target_properties(${target} PROPERTIES KESTRANE_FOR_TESTS ON)
endfunction()

# The test and benchmark programs of `folder`, for those of tests/ and bench/ that have sources.
function(_kestrane_add_checks folder need_display)
    string(REPLACE "/" "_" stem "${folder}")
    set(roots tests bench)
    set(kinds test bench)
    foreach(root kind IN ZIP_LISTS roots kinds)
        _kestrane_sources("${PROJECT_SOURCE_DIR}/${root}/${folder}" sources)
        if(NOT sources MATCHES "\\.cpp")
            continue()
        endif()
        set(target ${stem}_${kind})
        _kestrane_add(${target} PROGRAM "${PROJECT_SOURCE_DIR}/${root}/${folder}" ${ARGN})
        _kestrane_make_test_target(${target})
        set(screen $<IF:$<BOOL:${need_display}>,harness_display,harness_offscreen>)
        set_target_properties(${target} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${root}" KESTRANE_HARNESS "harness_${kind};${screen}")
        set(properties LABELS "${folder}" TIMEOUT ${KESTRANE_TEST_TIMEOUT_SECONDS})
        if(_kestrane_test_processors)
            list(APPEND properties PROCESSORS ${_kestrane_test_processors})
        endif()
        if(kind STREQUAL "test")
            # The list of a program's tests is written as the program is linked. Listed by the test run
            # instead, it was written anew in pieces by each run that found the program newer than its list,
            # and a second run started meanwhile in the same build read it cut short, or empty, or twice, and
            # ran that many of the program's tests without a word.
            gtest_discover_tests(${target} DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                TEST_PREFIX "${folder}:" PROPERTIES ${properties})
        endif()
    endforeach()
endfunction()

function(_kestrane_link target scope property)
    get_target_property(uses ${target} ${property})
    if(NOT uses)
        return()
    endif()
    foreach(use IN LISTS uses)
        string(REPLACE "/" "_" used "${use}")
        if(NOT TARGET ${used})
            message(FATAL_ERROR "${target} uses '${use}', which is no folder with a CMakeLists.txt and no target")
        endif()
        get_target_property(type ${used} TYPE)
        if(type MATCHES "EXECUTABLE|MODULE_LIBRARY|UTILITY")
            add_dependencies(${target} ${used})
        else()
            target_link_libraries(${target} ${scope} ${used})
            set_property(TARGET ${target} APPEND PROPERTY KESTRANE_${scope}_LINKS ${used})
        endif()
    endforeach()
endfunction()

# Whether `target` sees Qt Widgets, directly or through a library that it uses.
function(_kestrane_has_windows target out)
    get_target_property(pending ${target} KESTRANE_PRIVATE_LINKS)
    list(FILTER pending EXCLUDE REGEX "-NOTFOUND$")
    list(APPEND pending ${target})
    set(seen "")
    set(${out} OFF PARENT_SCOPE)
    while(pending)
        list(POP_FRONT pending next)
        if(next MATCHES "^Qt6::(Widgets|PrintSupport|OpenGLWidgets)$")
            set(${out} ON PARENT_SCOPE)
            return()
        elseif(NOT next IN_LIST seen)
            list(APPEND seen ${next})
            get_target_property(links ${next} KESTRANE_PUBLIC_LINKS)
            if(links)
                list(APPEND pending ${links})
            endif()
        endif()
    endwhile()
endfunction()
