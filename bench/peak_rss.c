/* peak_rss RUNS PROGRAM [ARGS...]: runs PROGRAM RUNS times with its standard
   output on a pipe and prints, one line a run, its peak resident set in KiB
   and its minor page faults.

   Why not /usr/bin/time: a child's ru_maxrss also counts the memory image it
   had before exec, which for /usr/bin/time's child is a copy of that dynamic
   program and hides the few hundred KiB of a small static one. This wrapper
   is static and small, and forks rather than vforks, so its child's image
   before exec holds only the wrapper's few private pages; run with a PROGRAM
   that cannot be executed, it prints that floor of the measurement. */
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static int one_run(char** argv, struct rusage* usage) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execv(argv[0], argv);
    _exit(127);
  }
  close(fds[1]);
  char sink[4096];
  while (read(fds[0], sink, sizeof sink) > 0) {
  }
  close(fds[0]);
  int status;
  return wait4(pid, &status, 0, usage) == pid ? 0 : -1;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: peak_rss RUNS PROGRAM [ARGS...]\n");
    return 2;
  }
  int runs = atoi(argv[1]);
  for (int i = 0; i < runs; ++i) {
    struct rusage usage;
    if (one_run(argv + 2, &usage) != 0) return 1;
    printf("%ld %ld\n", usage.ru_maxrss, usage.ru_minflt);
  }
  return 0;
}
