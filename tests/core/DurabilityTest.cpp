// Guarded saves survive a crash: a child process saves in a loop and is killed at random moments;
// every value whose save had returned reads back, and none reads as tampered.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "CoreFixture.h"
#include "core/SaveLoadData.h"

namespace {

using DurabilityTest = CoreFixture;

constexpr const char* kKeys[] = {"DurCoins", "DurLevels", "DurFlag"};

std::string ValueFor(int key, long i) {
  switch (key) {
    case 0:
      return std::to_string(i * 7);
    case 1:
      return std::to_string(i % 4) + ";-1;" + std::to_string(i);
    default:
      return (i % 2) ? "1" : "0";
  }
}

TEST_F(DurabilityTest, GuardedSavesSurviveSigkillAtRandomMoments) {
  std::mt19937 rng(20261223);
  // Steps whose values a key may hold after a kill: the last confirmed one and any step that was
  // started but not confirmed since.
  std::vector<long> candidates;
  bool everConfirmed = false;
  long next = 1;
  for (int round = 0; round < 200; ++round) {
    vp::PrefStore::ResetShared();  // the child opens its own connection
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      for (long i = next;; ++i) {
        for (int k = 0; k < 3; ++k) SaveLoadData::SaveData(kKeys[k], ValueFor(k, i), true);
        // Reported only once every save of this step has returned.
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(fds[1]);
    ::usleep(std::uniform_int_distribution<int>(0, 25000)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    long confirmed = -1, v = 0;
    while (::read(fds[0], &v, sizeof v) == sizeof v) confirmed = v;
    ::close(fds[0]);
    if (confirmed >= 0) {
      everConfirmed = true;
      candidates = {confirmed, confirmed + 1};
      next = confirmed + 2;
    } else {
      candidates.push_back(next);
      next += 1;
    }

    // The store as the next launch opens it.
    Reopen();
    for (int k = 0; k < 3; ++k) {
      const std::string plain = SaveLoadData::LoadData(kKeys[k], false);
      const std::string guarded = SaveLoadData::LoadData(kKeys[k], true);
      EXPECT_EQ(guarded, plain) << "round " << round << ": " << kKeys[k] << " reads as tampered";
      if (!everConfirmed && plain.empty()) continue;  // nothing saved yet
      bool known = false;
      for (long c : candidates) known = known || plain == ValueFor(k, c);
      EXPECT_TRUE(known) << "round " << round << ": " << kKeys[k] << " = \"" << plain << "\", confirmed "
                         << confirmed;
    }
    if (HasFailure()) break;
  }
  EXPECT_TRUE(everConfirmed);
}

}  // namespace
