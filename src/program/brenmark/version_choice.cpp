/*
 * Picks the specific version when the feature word contains the whole set, else the generic.
 */
#include "program/brenmark/version_choice.h"

#include "cpu/required_sets.h"

namespace version_choice {

Version version_for(const cpu::FeatureWord& features) {
  return cpu::contains_all(features, cpu::kBrenmarkVersionSet) ? Version::kSpecific : Version::kGeneric;
}

}  // namespace version_choice
