# The two deliverables share one source of the run-time library and the
# processor support; where their rules differ the difference is a compile
# definition of a library variant, never a copy of the code.
#
#   caldrix:  64-bit processor-feature word, FOR_PRINT of 1 to 260 characters
#   brenmark: 128-bit processor-feature word, FOR_PRINT of 1 to 4096 characters,
#             and the extra connection settings of its run-time library
set(CALDRIX_DEFINITIONS CPU_FEATURE_WORD_BITS=64 RTL_FOR_PRINT_MAX=260 RTL_BRENMARK_SETTINGS=0)
set(BRENMARK_DEFINITIONS CPU_FEATURE_WORD_BITS=128 RTL_FOR_PRINT_MAX=4096 RTL_BRENMARK_SETTINGS=1)

# add_variant_library(<name> <definitions-list-var> SOURCES ... LINK ...)
function(add_variant_library name defs_var)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_definitions(${name} PUBLIC ${${defs_var}})
  target_compile_options(${name} PRIVATE ${RUNTIME_FLAGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()
