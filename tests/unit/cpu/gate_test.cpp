/*
 * Exercises the gate with a fake processor and hand-made feature words, so that passing and
 * refusing do not depend on the host. A passing gate returns and can be tested in this process; a
 * refusing one ends its process, so those tests run it in a child and look at the exit status and
 * the output.
 */
#include "cpu/gate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "cpu/detection.h"
#include "cpu/extensions.h"
#include "cpu/gate_internal.h"
#include "cpu/messages.h"
#include "cpu/mxcsr.h"
#include "cpu/processor_features.h"
#include "fakes/fake_processor.h"

namespace cpu {
namespace {

using fakes::FakeProcessor;
using fakes::version_set_processor;

// Runs a refusing gate in a child process with standard output sent to a
// file; returns what the child wrote there.
std::string output_of_refusal(const FeatureWord& word, const FeatureWord& required) {
  // The process id keeps test programs that run at the same time out of each other's file.
  const std::string path =
      testing::TempDir() + "gate_output_" + std::to_string(getpid()) + ".txt";
  const FakeProcessor processor = version_set_processor();
  // EXPECT_EXIT matches only standard error, so descriptor 1 is pointed at a file before the gate
  // writes. A gate that returned instead of exiting would fail the test.
  EXPECT_EXIT(
      {
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        gate_with(word, processor, 0, required);
      },
      testing::ExitedWithCode(1), "");
  // The child has ended by now, so the file is complete; binary mode keeps the carriage returns.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  unlink(path.c_str());
  return text.str();
}

TEST(Gate, EmptySetPassesOnAnyProcessor) {
  const FakeProcessor processor = version_set_processor();
  // There is nothing to assert: a refusal would end the test program here. The word holds bit 0
  // alone, so no extension is on offer.
  gate_with(FeatureWord{{1}}, processor, 0, FeatureWord{});
}

TEST(Gate, PassingWithFlagsZeroLeavesMxcsrAlone) {
  const FakeProcessor processor = version_set_processor();
  const uint32_t before = read_mxcsr();
  gate_with(detect_features(processor), processor, 0, kCaldrixRequiredSet);
  EXPECT_EQ(read_mxcsr(), before);
}

TEST(GateDeathTest, AppliesFlagsOnlyWhenTheProcessorHasSse) {
  const FakeProcessor processor = version_set_processor();
  const FeatureWord with_sse = detect_features(processor);
  const FeatureWord without_sse = minus(with_sse, word_of({"SSE"}));
  // In a child, so this process keeps its floating-point environment.
  auto flush_to_zero_after = [&](const FeatureWord& word) {
    // Cleared first, so a bit set earlier cannot pass for the gate's work.
    write_mxcsr(read_mxcsr() & ~kMxcsrFlushToZero);
    gate_with(word, processor, kFlushToZero, FeatureWord{});
    // The child can report only through its status; 10 and 20 also differ from the 1 of a refusal.
    std::exit((read_mxcsr() & kMxcsrFlushToZero) ? 10 : 20);
  };
  EXPECT_EXIT(flush_to_zero_after(with_sse), testing::ExitedWithCode(10), "");
  EXPECT_EXIT(flush_to_zero_after(without_sse), testing::ExitedWithCode(20), "");
}

TEST(Gate, DetectsOnceAndKeepsTheWord) {
  const FakeProcessor processor = version_set_processor();
  FeatureWord word{};
  const FeatureWord detected = ensure_detected(word, processor);
  EXPECT_GT(processor.cpuid_calls, 0);

  // With the counter back at zero, a second detection would show even if it gave the same word.
  processor.cpuid_calls = 0;
  EXPECT_EQ(ensure_detected(word, processor), detected);
  EXPECT_EQ(processor.cpuid_calls, 0);
}

TEST(GateDeathTest, MissingExtensionWritesThreeLinesAndExitsWithOne) {
  // Only AVX is taken away, so the message must name that one extension and none of the others
  // required.
  const FeatureWord without_avx = minus(detect_features(version_set_processor()), word_of({"AVX"}));
  EXPECT_EQ(output_of_refusal(without_avx, kCaldrixRequiredSet),
            "\r\nPlease verify that both the operating system and the processor support AVX "
            "instructions.\r\n\r\n");
}

TEST(GateDeathTest, ReservedBitWritesTheLibraryLineAndExitsWithOne) {
  FeatureWord required{};
  // No extension has this bit, so the gate must blame the library rather than list something the
  // processor lacks.
  set_bit(required, 63);
  EXPECT_EQ(output_of_refusal(FeatureWord{{1}}, required),
            std::string("\r\n") + message_text(kMessageIncompatibleLibrary) + "\r\n\r\n");
}

}  // namespace
}  // namespace cpu
