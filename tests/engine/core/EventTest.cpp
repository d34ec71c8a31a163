/*
 * Exercises a list of event handlers while it changes, including handlers that leave, join or
 * destroy the event in the middle of a raise. A Subscription owns its handler's place in the
 * event, so resetting it or letting it go out of scope removes the handler. Handlers write to a
 * local vector or counter, which the test then compares for order and number of calls.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using gridhold::engine::Event;
using gridhold::engine::Subscription;

TEST(Event, HandlersRunInSubscriptionOrderAndEndWithTheirSubscription)
{
    Event<int> event;
    std::vector<int> calls;
    Subscription first = event.Subscribe([&](int value) { calls.push_back(value); });
    {
        // Ends with the inner scope, so raising 1 records 1 and 10, while raising 2 reaches only
        // the first handler.
        Subscription second = event.Subscribe([&](int value) { calls.push_back(value * 10); });
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int> {1, 10, 2}));
}

TEST(Event, HandlerRemovedDuringRaiseIsNotCalledAfterItsRemoval)
{
    Event<> event;
    std::vector<int> calls;
    Subscription second;
    Subscription first = event.Subscribe([&] {
        calls.push_back(1);
        second.Reset();
    });
    // Subscribed after the first handler, so it is still waiting for its turn when that one resets
    // it. A raise that walked a copy of the list without checking again would record a 2.
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int> {1, 1}));
}

TEST(Event, HandlerThatRemovesItselfFinishesAndLaterHandlersStillRun)
{
    Event<> event;
    std::vector<int> calls;
    // Shared with the handler itself, which still uses its captures after Reset, so they have to
    // live until it returns.
    auto self = std::make_shared<Subscription>();
    *self = event.Subscribe([&, self] {
        self->Reset();
        calls.push_back(1);
    });
    Subscription other = event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int> {1, 2, 2}));
    self->Reset();
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise)
{
    Event<> event;
    int lateCalls = 0;
    std::vector<Subscription> added;
    // The new subscription is kept in a vector because dropping it would end the handler at once.
    // The second raise adds another handler, which waits too, so the count is 1 and not 2.
    Subscription adder = event.Subscribe([&] { added.push_back(event.Subscribe([&] { ++lateCalls; })); });
    event.Raise();
    EXPECT_EQ(lateCalls, 0);
    event.Raise();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless)
{
    Subscription subscription;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
        EXPECT_TRUE(subscription.IsActive());
    }
    EXPECT_FALSE(subscription.IsActive());
    subscription.Reset();
}

TEST(Event, EventDestroyedByItsOwnHandlerFinishesTheRaise)
{
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription first = event->Subscribe([&] {
        ++calls;
        event.reset();
    });
    // Still called after the first handler has destroyed the event: the raise has to keep its
    // handlers alive until it returns.
    Subscription second = event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 2);
}

TEST(Event, ReusedSlotsKeepSubscriptionOrderAndReleaseWhatHandlersCaptured)
{
    Event<int> event;
    event.Reserve(2);
    std::vector<int> calls;
    auto captured = std::make_shared<int>(0);
    Subscription first = event.Subscribe([&calls, captured](int) { calls.push_back(1); });
    Subscription second = event.Subscribe([&calls](int) { calls.push_back(2); });
    first.Reset();
    EXPECT_EQ(captured.use_count(), 1) << "a removed handler lets go of its captures";
    // Can take the place the first handler left, yet must run after the second: 2, 3 and not 3, 2.
    Subscription third = event.Subscribe([&calls](int) { calls.push_back(3); });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int> {2, 3}));
    EXPECT_EQ(event.HandlerCount(), 2);
}
