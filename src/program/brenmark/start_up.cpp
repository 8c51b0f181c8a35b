// brenmark's start-up steps around the run-time library's initialisation
// (priority 102): the processor-feature initialisation first (101), the
// version resolver after it (103). Both run before main; the version pointer
// that the resolver sets lives here too.
#include "cpu/processor_features.h"
#include "program/brenmark/version_choice.h"
#include "program/brenmark/versions.h"

BrenmarkVersion brenmark_version_pointer = brenmark_generic;

namespace {

__attribute__((constructor(101))) void initialise_features_at_start_up() {
  cpu::initialise_processor_features();
}

// The version resolver: stores the version that the choice names.
__attribute__((constructor(103))) void resolve_version_at_start_up() {
  if (version_choice::version_for(cpu::processor_features()) == version_choice::Version::kSpecific)
    brenmark_version_pointer = brenmark_specific;
}

}  // namespace
