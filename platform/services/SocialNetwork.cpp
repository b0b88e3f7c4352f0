/*
 * Holds the single network in use and creates the local one on first request if none is installed.
 */
#include "platform/services/SocialNetwork.h"

#include "platform/services/LocalSocialNetwork.h"

namespace vp {
namespace {
std::unique_ptr<SocialNetwork>& Slot() {
  static std::unique_ptr<SocialNetwork> network;
  return network;
}
}  // namespace

SocialNetwork& SocialNetwork::Get() {
  auto& n = Slot();
  if (!n) n = std::make_unique<LocalSocialNetwork>();
  return *n;
}

void SocialNetwork::Install(std::unique_ptr<SocialNetwork> network) {
  // Destroys the previous network, so references taken from Get earlier become invalid.
  Slot() = std::move(network);
}

}  // namespace vp
