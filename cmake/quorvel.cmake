# Build helpers: one library per folder, sources found by glob so that adding a file needs no CMake edit.

if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

# Precompiled headers: the engine builds one for the headless targets and the Qt engine one for the
# Qt targets, and every other target reuses the one of its kind. A header per target would cost
# hundreds of megabytes each in a debug build and fill the disk.
set(QUORVEL_HEADLESS_PCH <nlohmann/json.hpp> <string> <vector> <functional> <memory>)
set_property(GLOBAL PROPERTY QUORVEL_QT_TARGETS quorvel_engine_qt)
function(quorvel_mark_qt_target target)
    set_property(GLOBAL APPEND PROPERTY QUORVEL_QT_TARGETS ${target})
endfunction()

# Call once the target's own libraries are linked: a target that links a Qt target is a Qt target.
function(quorvel_shared_pch target)
    get_property(qt_targets GLOBAL PROPERTY QUORVEL_QT_TARGETS)
    get_target_property(libs ${target} LINK_LIBRARIES)
    set(donor quorvel_engine)
    foreach(lib ${libs})
        if(lib IN_LIST qt_targets)
            set(donor quorvel_engine_qt)
        endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# Test executables of one folder: every tests/*.cpp, linked with GoogleTest. UI tests bring their own main.
function(quorvel_tests folder target main_lib)
    if(NOT QUORVEL_BUILD_TESTS)
        return()
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/tests/*.cpp)
    if(NOT test_sources)
        return()
    endif()
    string(REPLACE "/" "_" test_name ${folder})
    add_executable(${test_name}_tests ${test_sources})
    target_link_libraries(${test_name}_tests PRIVATE ${target} ${main_lib} quorvel_test_support GTest::gtest)
    target_compile_definitions(${test_name}_tests PRIVATE
        QUORVEL_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/${folder}/tests/fixtures")
    quorvel_shared_pch(${test_name}_tests)
    gtest_discover_tests(${test_name}_tests
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVEL_DATA_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

function(quorvel_library_sources folder out)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A headless subsystem library: links no Qt.
function(quorvel_headless_library folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(target quorvel_${folder})
    quorvel_library_sources(${folder} sources)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
        quorvel_shared_pch(${target})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    endif()
    quorvel_tests(${folder} ${target} GTest::gtest_main)
endfunction()

# The Qt views of a subsystem (folder/ui), on top of the headless library of the same folder.
function(quorvel_ui_library folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    set(target quorvel_${folder}_ui)
    quorvel_library_sources(${folder}/ui sources)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC quorvel_${folder} ${ARG_DEPENDS})
        quorvel_shared_pch(${target})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE quorvel_${folder} ${ARG_DEPENDS})
    endif()
    quorvel_mark_qt_target(${target})
    quorvel_tests(${folder}/ui ${target} quorvel_qt_test_main)
endfunction()

# The whole headless game in one program (the simulation, the save fuzz target): services and windows
# register themselves from static objects nothing else references, so every headless library goes
# in whole, as in the game.
function(quorvel_link_whole_game target)
    target_link_libraries(${target} PRIVATE quorvel_devtools)
    foreach(folder core character battle inventory_ui pets codex town devtools)
        set(lib quorvel_${folder})
        get_target_property(type ${lib} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
        endif()
    endforeach()
endfunction()
