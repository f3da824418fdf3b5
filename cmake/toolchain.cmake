# Language, warnings, linker, compiler cache and the layout of the build tree.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12's optimiser raises these inside the standard library's own containers.
    add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-free-nonheap-object)
endif()
# The same code generation for libraries and programs, so that both can share a precompiled header.
# Products are never fused: bar lengths must not depend on the processor.
add_compile_options(-fPIC -fno-semantic-interposition -ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

# A library that calls into a folder it does not name fails to link. Fuzzing libraries leave the tracing
# calls to the fuzzing program.
if(NOT KESTRANE_FUZZ)
    add_link_options(LINKER:--no-undefined)
endif()
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

if(KESTRANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(KESTRANE_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(KESTRANE_FUZZ)
    # Every library is traced for coverage; only the fuzzing programs link the fuzzing engine.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-mismatched-tags -Wno-error)
    add_link_options(-fsanitize=address,undefined)
endif()

# With paths taken relative to the checkout, one cache serves every clone and worktree.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE_PROGRAM}")
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# The build tree is laid out like an installation, so programs find their files the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(KESTRANE_DATA_DIR "${PROJECT_BINARY_DIR}/share/kestrane")
file(MAKE_DIRECTORY "${KESTRANE_DATA_DIR}")
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")
