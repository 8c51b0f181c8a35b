// Several threads writing records through the default output unit at once.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rtl/io_api.h"
#include "rtl/lifecycle.h"

namespace {

constexpr int kThreads = 8;
constexpr int kRecordsEach = 2000;
constexpr size_t kField = 40;
// A leading blank, 40 letters, then carriage return and line feed: 43 bytes.
constexpr size_t kRecordSize = 1 + kField + 2;

void write_records(char letter) {
  // Describes one text item, whose length and address are the two entries of arguments.
  static constexpr uint8_t kList[] = {RTL_ITEM_TEXT, RTL_FORM_LENGTH_ADDRESS, RTL_ITEM_END, 0};
  const std::string field(kField, letter);
  for (int i = 0; i < kRecordsEach; ++i) {
    rtl_statement_context context;
    context.words[0] = 0;
    const uint64_t arguments[2] = {kField, reinterpret_cast<uintptr_t>(field.data())};
    // A failed assertion returns from this function and so ends just this thread's writing; the
    // size check in the test then fails as well.
    ASSERT_EQ(rtl_write_list_directed(&context, RTL_DEFAULT_OUTPUT_UNIT, RTL_FLAG_STATUS_CLAUSE,
                                      kList, arguments),
              0);
  }
}

TEST(ThreadedMode, ConcurrentStatementsOnOneUnitWriteOnlyWholeRecords) {
  rtl::initialise();
  char path[] = "/tmp/rtl-concurrent-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  // Text still buffered in stdout would otherwise be flushed into the temporary file later.
  std::fflush(stdout);
  const int saved_stdout = dup(1);
  dup2(file, 1);  // the unit connects to standard output at its first statement
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(write_records, char('A' + t));
  // The writers must all be done before descriptor 1 is turned back and the file is measured.
  for (std::thread& t : threads) t.join();
  dup2(saved_stdout, 1);
  close(saved_stdout);

  std::string content(size_t(lseek(file, 0, SEEK_END)), '\0');
  ASSERT_EQ(pread(file, content.data(), content.size(), 0), ssize_t(content.size()));
  close(file);
  unlink(path);
  // 8 * 2000 * 43 = 688000 bytes. The loop below relies on this, since it steps through the file
  // in fixed strides.
  ASSERT_EQ(content.size(), kThreads * kRecordsEach * kRecordSize);
  std::map<char, int> records_of;
  for (size_t at = 0; at < content.size(); at += kRecordSize) {
    const std::string record = content.substr(at, kRecordSize);
    // Index 0 is the blank, so the letter is at 1. It selects the expected record, and one byte
    // from another thread makes the comparison fail.
    const char letter = record[1];
    ASSERT_EQ(record, " " + std::string(kField, letter) + "\r\n") << "record " << at / kRecordSize;
    ++records_of[letter];
  }
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(records_of[char('A' + t)], kRecordsEach);
}

}  // namespace
