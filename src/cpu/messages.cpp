/*
 * Keeps the texts in a constant table and finds one by scanning for its number, so the numbers
 * need not be consecutive.
 */
#include "cpu/messages.h"

namespace cpu {

namespace {

struct Message {
  unsigned number;
  const char* text;
};

constexpr Message kMessages[] = {
    {kMessageEmpty, ""},
    {kMessageVerifySupport,
     "Please verify that both the operating system and the processor support %s instructions."},
    {kMessageConjunction, " and "},
    {kMessageIncompatibleLibrary,
     "Please verify that the application was built with a compatible processor-support library."},
};

}  // namespace

const char* message_text(unsigned number) {
  for (const Message& m : kMessages)
    if (m.number == number) return m.text;
  // Not nullptr: refusal_message.cpp turns the result into a string_view, which needs a real
  // string.
  return "";
}

}  // namespace cpu
