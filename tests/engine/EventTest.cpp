/*
 * Checks how an event behaves when its handlers change the subscriber list, or destroy the event,
 * in the middle of a raise. A Subscription is the token that keeps a handler attached, and
 * resetting it or clearing its bag detaches the handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Event.h"

using namespace engine;

TEST(EventTest, RemovalAndAdditionDuringARaise) {
  Event<> ev;
  std::string calls;
  Subscription a, b, c, d;
  a = ev.Subscribe([&] {
    calls += "A";
    // C is dropped before its turn and D joins too late for this raise, which gives "AB"; the next
    // raise gives "BD".
    c.Reset();
    a.Reset();
    d = ev.Subscribe([&] { calls += "D"; });
  });
  b = ev.Subscribe([&] { calls += "B"; });
  c = ev.Subscribe([&] { calls += "C"; });
  ev.Raise();
  EXPECT_EQ(calls, "AB");
  calls.clear();
  ev.Raise();
  EXPECT_EQ(calls, "BD");
}

TEST(EventTest, DuplicatesGetOwnTokensAndArgumentsPass) {
  Event<int> ev;
  int sum = 0;
  auto h = [&](int v) { sum += v; };
  Subscription s1 = ev.Subscribe(h);
  Subscription s2 = ev.Subscribe(h);
  ev.Raise(5);
  EXPECT_EQ(sum, 10);
  // Only one of the two equal handlers goes: 10 + 1 is 11, where losing both would leave 10.
  s1.Reset();
  ev.Raise(1);
  EXPECT_EQ(sum, 11);
  EXPECT_TRUE(ev.HasHandlers());
}

TEST(EventTest, EventDestroyedByItsOwnHandlerAndTokenOutlivingIt) {
  auto ev = std::make_unique<Event<>>();
  int after = 0;
  Subscription s1 = ev->Subscribe([&] { ev.reset(); });
  Subscription s2 = ev->Subscribe([&] { after++; });
  ev->Raise();
  EXPECT_EQ(ev, nullptr);
  EXPECT_EQ(after, 1);  // a handler already in the raise still runs; nothing touches freed memory
  s1.Reset();
  s2.Reset();
}

TEST(EventTest, BagDropsItsSubscriptions) {
  Event<> ev;
  int n = 0;
  SubscriptionBag bag;
  bag.Add(ev.Subscribe([&] { n++; }));
  ev.Raise();
  bag.Clear();
  ev.Raise();
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(ev.HasHandlers());
}
