#pragma once
// Runs a body in a forked child that ends with _exit (no destructor, no flush:
// as if killed there); returns its exit code, or -1 when it did not exit normally.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline int ExitCodeOfChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) _exit(body());
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
