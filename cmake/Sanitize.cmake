# Sanitized build: every library, program and test built with AddressSanitizer and
# UndefinedBehaviorSanitizer, so a memory fault or undefined behaviour stops the test that
# caused it. Configured into a build folder of its own by `scripts/test.sh --sanitize`
# (clang++, -DGLOAMHOLD_SANITIZE=ON); the ordinary build stays on g++ without it.
option(GLOAMHOLD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)
if(GLOAMHOLD_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "GLOAMHOLD_SANITIZE needs clang: configure a fresh build folder with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(GLOAMHOLD_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  # -O1 keeps the instrumented tests quick while stack traces stay readable.
  add_compile_options(${GLOAMHOLD_SANITIZE_FLAGS} -fno-omit-frame-pointer -O1 -g)
  add_link_options(${GLOAMHOLD_SANITIZE_FLAGS})
endif()
