# Sanitized builds. SANITIZERS (for example "address,undefined") instruments
# every C and C++ translation unit, the tests' own included, and links every
# executable with the sanitizers' run-time libraries. Those libraries are
# shared objects that a static executable cannot load, so the deliverables
# are then linked dynamically (LINK_DELIVERABLES_STATICALLY OFF); a shipped
# build stays static.
set(SANITIZERS "" CACHE STRING "Sanitizers for every translation unit, e.g. address,undefined")
option(LINK_DELIVERABLES_STATICALLY "Link caldrix, brenmark and the tests' own programs statically" ON)

if(SANITIZERS)
  if(LINK_DELIVERABLES_STATICALLY)
    message(FATAL_ERROR "SANITIZERS needs LINK_DELIVERABLES_STATICALLY=OFF: "
                        "the sanitizers' run-time libraries are shared objects")
  endif()
  # Every finding ends the run: a sanitized test passes only with no finding.
  # Frame pointers keep the sanitizers' stack traces complete.
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-fsanitize=${SANITIZERS};-fno-sanitize-recover=all;-fno-omit-frame-pointer>")
  add_link_options(-fsanitize=${SANITIZERS})
endif()

# What every program linked like a deliverable gets on its link line.
set(DELIVERABLE_LINK_OPTIONS "")
if(LINK_DELIVERABLES_STATICALLY)
  set(DELIVERABLE_LINK_OPTIONS -static)
endif()
