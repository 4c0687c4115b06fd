# Compile settings shared by every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic
    # Float arithmetic must match across builds: no fused multiply-add contraction, no fast-math.
    -ffp-contract=off -fno-fast-math)
if(AIRPORT_WERROR)
    target_compile_options(project_options INTERFACE -Werror)
endif()
if(AIRPORT_SANITIZE)
    target_compile_options(project_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# At most one link per 6 GiB of the memory free at configure time (1 to 4) runs at once: a
# sanitised test executable takes about 4 GiB to link.
cmake_host_system_information(RESULT available_mib QUERY AVAILABLE_PHYSICAL_MEMORY)
math(EXPR link_slots "${available_mib} / 6144")
if(link_slots LESS 1)
    set(link_slots 1)
elseif(link_slots GREATER 4)
    set(link_slots 4)
endif()
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${PROJECT_SOURCE_DIR}/scripts/link-slot ${link_slots} ${CMAKE_BINARY_DIR}/link-slots")

# Adds a static library built from every source under the calling folder.
function(airport_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC project_options)
endfunction()

# Adds the GoogleTest executable of one library from every source under tests/<folder>.
function(airport_test_executable name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} engine_testing GTest::gtest GTest::gmock project_options)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_MODE PRE_TEST
        # Listing a sanitised test binary takes seconds on a loaded machine; the default 5 s is too tight.
        DISCOVERY_TIMEOUT 300
        PROPERTIES ENVIRONMENT "AIRPORT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
