// Launches of the game killed at random moments while it buys banana packs in the local store
// and is paid for watched videos. After each kill the next launch finishes what was left:
// every receipt the store wrote is granted exactly once and every recorded video is paid
// exactly once, so the bananas always equal 1000 per receipt plus 200 per recorded video.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "platform/core/Log.h"
#include "platform/services/LocalInAppStore.h"
#include "platform/services/StoreReceipts.h"
#include "services/IAP_PRODUCT.h"
#include "services/Purchaser.h"
#include "tests/services/AdsFixture.h"

namespace {

class PurchaseKillTest : public AdsFixture {
 protected:
  void Launch() {
    engine_.reset();
    vp::PrefStore::ResetShared();
    Modules::totalCoin = 0;
    engine_ = std::make_unique<vp::EngineScope>();
    RegisterGameComponents();
    InstallPersistentManagers();
    auto* store = engine().System<vp::LocalInAppStore>();
    store->outcome = vp::PurchaseOutcome::Confirmed;
    store->seconds = 0;
    for (int i = 0; i < 10; ++i) engine().Step(kFrame);
  }
};

[[noreturn]] void Shop(PurchaseKillTest& t, int fd, unsigned seed) {
  std::mt19937 rng(seed);
  if (::write(fd, "S\n", 2) != 2) ::_exit(3);
  for (;;) {
    if (rng() % 2) {
      Purchaser::Instance->BuyProductID(IAP_PRODUCT::BUY_1_MiniPack);
    } else {
      Modules::typeRewardVideo = type_RewardAds::Goldx200;
      AdMobManager::RewardAfterWatchVideo();
    }
    vp::Engine::Get().Step(1.0 / 60.0);
    vp::Engine::Get().Step(1.0 / 60.0);
    (void)t;
  }
}

TEST_F(PurchaseKillTest, EveryPaidPurchaseAndWatchedVideoIsGrantedExactlyOnce) {
  int rounds = 16;
  if (const char* env = std::getenv("VP_KILL_ROUNDS")) rounds = std::max(1, std::atoi(env));
  std::mt19937 rng(20270102);
  int receiptsSeen = 0;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    engine_.reset();
    vp::PrefStore::ResetShared();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const unsigned seed = rng();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      vp::Log::SetSink([](vp::LogLevel, std::string_view) {});
      Launch();
      Shop(*this, fds[1], seed);
    }
    ::close(fds[1]);
    char buf[16];
    if (rng() % 4 != 0) {
      // In the buying, once the start-up is over.
      if (::read(fds[0], buf, sizeof buf) <= 0) ADD_FAILURE() << "the child did not start";
    }
    ::usleep(std::uniform_int_distribution<int>(0, 60000)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fds[0]);

    Launch();
    const vp::StoreReceipts receipts = vp::StoreReceipts::Load();
    const int videos = vp::PrefStore::Get().GetInt("AdVideoRewardsRecorded", 0);
    SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(receipts.receipts.size()) +
                 " receipts, " + std::to_string(videos) + " videos");
    for (const vp::Receipt& r : receipts.receipts) EXPECT_TRUE(r.finished) << r.transactionId;
    EXPECT_EQ(Modules::totalCoin, 1000 * static_cast<int>(receipts.receipts.size()) + 200 * videos);
    EXPECT_EQ(SaveLoad::LoadTotalCoin(), Modules::totalCoin);
    EXPECT_GE(static_cast<int>(receipts.receipts.size()), receiptsSeen) << "no receipt is ever lost";
    receiptsSeen = static_cast<int>(receipts.receipts.size());
  }
  EXPECT_GT(receiptsSeen, 0) << "the kills came late enough for purchases to happen";
}

}  // namespace
