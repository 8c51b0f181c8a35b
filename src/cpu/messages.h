// The processor-support library's numbered message texts.
#pragma once

namespace cpu {

enum MessageNumber : unsigned {
  kMessageEmpty = 0,
  kMessageVerifySupport = 56,         // "%s" stands for the list of names
  kMessageConjunction = 57,           // before the last name of a list
  kMessageIncompatibleLibrary = 58,   // a required set the gate cannot read
};

// The text of `number`; the empty text for a number that has none.
const char* message_text(unsigned number);

}  // namespace cpu
