# Build-time settings, warnings and sanitizers shared by every target we own.

# Only https, or plain http to a loopback host, may be compiled in as the service address.
if(NOT SOLVANTA_BASE_URL MATCHES "^https://")
    if(NOT SOLVANTA_BASE_URL MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?/")
        message(FATAL_ERROR "SOLVANTA_BASE_URL must use https:// unless its host is a loopback address: ${SOLVANTA_BASE_URL}")
    endif()
endif()

function(solvanta_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
        # GCC 12's optimiser reports std::optional and std::function members as maybe-uninitialized
        # (false positives at -O2 and above): keep them visible in optimised builds, not fatal.
        $<$<NOT:$<CONFIG:Debug>>:-Wno-error=maybe-uninitialized>)
endfunction()

if(SOLVANTA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Nearly every page of the executable ends up resident, and the app waits on the network and the
# user, not on its own code: optimised builds favour size and drop unused code at link time.
if(NOT MSVC)
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Os> $<$<NOT:$<CONFIG:Debug>>:-ffunction-sections>
                        $<$<NOT:$<CONFIG:Debug>>:-fdata-sections>)
    add_link_options($<$<NOT:$<CONFIG:Debug>>:-Wl,--gc-sections>)
    # Packed relative relocations: a position-independent executable's pointer table shrinks from
    # 24 bytes per pointer to a few bits (glibc 2.36 and binutils 2.38 or later).
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" SOLVANTA_HAVE_PACKED_RELOCATIONS)
    if(SOLVANTA_HAVE_PACKED_RELOCATIONS)
        add_link_options($<$<NOT:$<CONFIG:Debug>>:-Wl,-z,pack-relative-relocs>)
    endif()
endif()

# Debug builds (the test build among them) link with gold where the compiler has it: a dozen test
# programs each link the whole app, and gold does that several times faster than the default linker.
if(NOT MSVC AND NOT APPLE)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=gold" SOLVANTA_HAVE_GOLD)
    if(SOLVANTA_HAVE_GOLD)
        add_link_options($<$<CONFIG:Debug>:-fuse-ld=gold>)
    endif()
endif()
