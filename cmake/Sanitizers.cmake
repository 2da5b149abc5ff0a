# Address and undefined-behaviour sanitizers for the test build.
#
# The software GL driver loads its shader compiler (LLVM) when the first window opens, so that
# library's thread-locals live in blocks made at run time. The leak checker keeps its own list
# of such blocks, and now and then reads a broken entry of it at exit and crashes ("Tracer
# caught signal 11"), failing a test that passed. Linked in from the start, the compiler's
# thread-locals sit in the static block the checker reads safely.
# float-cast-overflow is not part of "undefined" with every compiler.
add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined,float-cast-overflow)
add_link_options(-fsanitize=address,undefined,float-cast-overflow)

find_file(MUDHAUL_SOFT_GL_DRIVER swrast_dri.so
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri /usr/lib64/dri NO_DEFAULT_PATH)
if(MUDHAUL_SOFT_GL_DRIVER)
  execute_process(COMMAND ldd ${MUDHAUL_SOFT_GL_DRIVER} OUTPUT_VARIABLE driver_libraries
                  ERROR_QUIET)
  string(REGEX MATCH "=> (/[^ ]*libLLVM[^ ]*)" llvm_line "${driver_libraries}")
  if(CMAKE_MATCH_1)
    message(STATUS "Sanitized programs load the GL driver's compiler at start: ${CMAKE_MATCH_1}")
    add_link_options(LINKER:--no-as-needed ${CMAKE_MATCH_1} LINKER:--as-needed)
  endif()
endif()
