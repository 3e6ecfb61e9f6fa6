/*
 * Turns ad commands into text entries in calls, in call order, and mirrors banner and app-return
 * commands into plain fields a test can inspect. Commands raise no events themselves; a test
 * queues those with the Post methods, which go through one private template that skips the event
 * if the fake has been destroyed by then.
 */
#pragma once
// A stand-in ads layer for tests: records every call and raises its events on command, through
// Engine::Post like the real layers, so they arrive in the input phase of the next frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/AdsService.h"

namespace testsupport {

class FakeAdsService final : public engine::AdsService {
 public:
  struct Banner {
    int sizeId = 0;
    int position = -1;
    bool visible = false;
  };

  std::vector<std::string> calls;  // "ShowInterstitial", "CreateBanner 1", "SetAppReturnEnabled true", ...
  std::vector<Banner> banners;     // BannerId i is banners[i - 1]
  bool appReturnEnabled = false;

  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  void ShowRewarded() override { calls.push_back("ShowRewarded"); }
  engine::BannerId CreateBanner(int sizeId) override {
    calls.push_back("CreateBanner " + std::to_string(sizeId));
    banners.push_back(Banner{sizeId});
    // The size after the push is the id: the first banner gets 1, the second 2, so 0 names no
    // banner.
    return static_cast<engine::BannerId>(banners.size());
  }
  void SetBannerPosition(engine::BannerId id, int position) override {
    calls.push_back("SetBannerPosition " + std::to_string(id) + " " + std::to_string(position));
    if (Banner* b = Find(id)) b->position = position;
  }
  void ShowBanner(engine::BannerId id) override {
    calls.push_back("ShowBanner " + std::to_string(id));
    if (Banner* b = Find(id)) b->visible = true;
  }
  void HideBanner(engine::BannerId id) override {
    calls.push_back("HideBanner " + std::to_string(id));
    if (Banner* b = Find(id)) b->visible = false;
  }
  void SetAppReturnEnabled(bool enabled) override {
    calls.push_back(std::string("SetAppReturnEnabled ") + (enabled ? "true" : "false"));
    appReturnEnabled = enabled;
  }

  // Matches whole entries, arguments included: "CreateBanner 1" does not count "CreateBanner 12".
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

  // Each raises its event in the input phase of the next frame.
  void PostInitialized() { Post([](AdsService& s) { s.onInitialized.Raise(); }); }
  void PostRewardedCompleted() { Post([](AdsService& s) { s.onRewardedCompleted.Raise(); }); }
  void PostRewardedClosed() { Post([](AdsService& s) { s.onRewardedClosed.Raise(); }); }
  void PostRewardedLoaded() { Post([](AdsService& s) { s.onRewardedLoaded.Raise(); }); }
  void PostInterstitialLoaded() { Post([](AdsService& s) { s.onInterstitialLoaded.Raise(); }); }
  void PostRewardedLoadFailed(std::string error) {
    // The error is captured by copy, as the lambda runs after this call has returned.
    Post([error](AdsService& s) { s.onRewardedLoadFailed.Raise(error); });
  }
  void PostInterstitialLoadFailed(std::string error) {
    Post([error](AdsService& s) { s.onInterstitialLoadFailed.Raise(error); });
  }

 private:
  template <class F>
  void Post(F raise) {
    // The queued task holds a weak token, so it neither prolongs alive_ nor touches this once the
    // fake is gone.
    std::weak_ptr<int> alive = alive_;
    engine::Engine::Current().Post([this, alive, raise] {
      if (alive.lock()) raise(*this);
    });
  }
  // With two banners, ids 1 and 2 are found while 0 and 3 give null, so the caller records the
  // call but changes no banner.
  Banner* Find(engine::BannerId id) {
    return id >= 1 && id <= static_cast<int>(banners.size()) ? &banners[id - 1] : nullptr;
  }
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace testsupport
