# Options every target of the project builds with, carried by one interface target.
add_library(velmora_compile_options INTERFACE)
add_library(Velmora::CompileOptions ALIAS velmora_compile_options)

# Exercise values must come out of the arithmetic exactly as written: no contraction
# into fused multiply-adds, no value-changing optimisations.
target_compile_options(velmora_compile_options INTERFACE
    -ffp-contract=off -fno-fast-math
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion)

if(VELMORA_WERROR)
    target_compile_options(velmora_compile_options INTERFACE -Werror)
endif()

# g++ leaves float-to-integer conversions out of -fsanitize=undefined; the answer check's
# rounding is exactly where one out of range would hide.
if(VELMORA_SANITIZE)
    target_compile_options(velmora_compile_options INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(velmora_compile_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzzing build: libFuzzer's coverage in every target, under the sanitizers it runs
# with; the fuzz targets link libFuzzer's main themselves.
if(VELMORA_FUZZ)
    target_compile_options(velmora_compile_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(velmora_compile_options INTERFACE -fsanitize=address,undefined)
endif()
