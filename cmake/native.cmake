# The native build: window-free code and its tests compiled for the build
# machine with clang, AddressSanitizer and UndefinedBehaviorSanitizer, plus
# the libFuzzer targets. Included from the top-level file when CORVANE_NATIVE.
set(CORVANE_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# Coverage hooks everywhere, so the fuzzers see into the libraries they call.
add_compile_options(${CORVANE_SANITIZE} -fsanitize=fuzzer-no-link -Wall -Wextra -Wshadow)
add_link_options(${CORVANE_SANITIZE})
find_package(ZLIB REQUIRED)
