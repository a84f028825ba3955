// The game started with no display to open: it gives up before anything else.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct Beh {
  int status = -1;
  std::string output;
};

// Runs ./levels from the run folder with DISPLAY unset, collecting its output.
Beh runWithoutDisplay() {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    if (chdir(DRAVUNEL_RUN_DIR) != 0) _exit(126);
    unsetenv("DISPLAY");
    execl("./levels", "./levels", static_cast<char *>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  Beh beh;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    beh.output.append(buffer, got);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  beh.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return beh;
}

TEST(LevelsStart, WithoutADisplayItExitsWithStatusOneAndNoStatistics) {
  const Beh beh = runWithoutDisplay();
  EXPECT_EQ(beh.status, 1) << beh.output;
  EXPECT_NE(beh.output.find("Nemozem nastartovat grafiku"), std::string::npos) << beh.output;
  EXPECT_EQ(beh.output.find("Creating more"), std::string::npos) << beh.output;
  EXPECT_EQ(beh.output.find("P_VYPOCET"), std::string::npos) << beh.output;
}

}  // namespace
