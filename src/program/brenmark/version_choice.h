// Which of brenmark's two versions a processor-feature word calls for.
#pragma once

#include "cpu/feature_word.h"

namespace version_choice {

enum class Version { kGeneric, kSpecific };

// The processor-specific version needs every extension of the version set.
Version version_for(const cpu::FeatureWord& features);

}  // namespace version_choice
