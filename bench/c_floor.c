/* The practical floor of the operation check: a static C program that writes
   the same 43-byte record with one write(2) and returns 0. */
#include <unistd.h>

static const char kRecord[43] = " The operation check was successful!     \r\n";

int main(void) {
  ssize_t written = write(1, kRecord, sizeof kRecord);
  (void)written;
  return 0;
}
