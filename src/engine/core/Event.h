#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gridhold::engine {

namespace detail {

// Shared between an event and its subscriptions so that either may be destroyed first.
class EventCore : public std::enable_shared_from_this<EventCore> {
public:
    using SlotId = std::uint64_t;
    virtual ~EventCore() = default;
    virtual void Unsubscribe(SlotId id) = 0;
};

} // namespace detail

// Scoped handle of one handler: the handler is removed when the subscription goes away, so a
// destroyed listener is never called. Movable, not copyable.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _core(std::move(other._core)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _core = std::move(other._core);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset()
    {
        if (_id != 0) {
            if (auto core = _core.lock()) {
                core->Unsubscribe(_id);
            }
            _id = 0;
        }
        _core.reset();
    }
    bool IsActive() const { return _id != 0 && !_core.expired(); }

private:
    std::weak_ptr<detail::EventCore> _core;
    std::uint64_t _id = 0;
};

// Subscriptions that end together: a listener keeps one and its handlers go when it goes.
class SubscriptionSet {
public:
    SubscriptionSet& operator+=(Subscription subscription)
    {
        _subscriptions.push_back(std::move(subscription));
        return *this;
    }
    void Clear() { _subscriptions.clear(); }

private:
    std::vector<Subscription> _subscriptions;
};

// Multicast event raised synchronously in subscription order. Handlers may subscribe or
// unsubscribe (themselves or others) while it is raised: a handler removed during a raise is not
// called after its removal, a handler added during a raise waits for the next raise. Raising
// allocates nothing.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        return Subscription(_core, _core->Add(std::move(handler)));
    }

    void Raise(Args... args) const { _core->Raise(args...); }
    int HandlerCount() const { return _core->AliveCount(); }
    // Makes room for this many handlers at once, so that subscribing up to that many allocates
    // nothing (an event whose listeners change every step).
    void Reserve(std::size_t handlers) { _core->Reserve(handlers); }

private:
    class Core final : public detail::EventCore {
    public:
        SlotId Add(Handler handler)
        {
            const SlotId id = _nextId++;
            // Slots live on the heap so a raise in progress never sees a handler move. Freed slots
            // are reused, so listeners that come and go during play (a tower tracking the enemies
            // in its range) allocate nothing once the event has warmed up.
            std::unique_ptr<Slot> slot;
            if (_spareSlots.empty()) {
                slot = std::make_unique<Slot>();
            } else {
                slot = std::move(_spareSlots.back());
                _spareSlots.pop_back();
            }
            slot->Id = id;
            slot->Alive = true;
            slot->Function = std::move(handler);
            _slots.push_back(std::move(slot));
            return id;
        }

        void Reserve(std::size_t handlers)
        {
            _slots.reserve(handlers);
            _spareSlots.reserve(handlers);
            while (_slots.size() + _spareSlots.size() < handlers) {
                _spareSlots.push_back(std::make_unique<Slot>());
            }
        }

        void Unsubscribe(SlotId id) override
        {
            for (auto& slot : _slots) {
                if (slot->Id == id) {
                    slot->Alive = false;
                }
            }
            _hasDead = true;
            CompactIfIdle();
        }

        void Raise(Args&... args)
        {
            // A handler may destroy the event that is calling it; the core outlives the raise.
            const auto keepAlive = shared_from_this();
            ++_raiseDepth;
            const std::size_t count = _slots.size();
            for (std::size_t i = 0; i < count; ++i) {
                Slot& slot = *_slots[i];
                if (slot.Alive) {
                    slot.Function(args...);
                }
            }
            --_raiseDepth;
            CompactIfIdle();
        }

        int AliveCount() const
        {
            int count = 0;
            for (const auto& slot : _slots) {
                count += slot->Alive ? 1 : 0;
            }
            return count;
        }

    private:
        struct Slot {
            SlotId Id = 0;
            bool Alive = false;
            Handler Function;
        };

        void CompactIfIdle()
        {
            if (_raiseDepth == 0 && _hasDead) {
                std::size_t kept = 0;
                for (std::size_t i = 0; i < _slots.size(); ++i) {
                    if (_slots[i]->Alive) {
                        std::swap(_slots[kept++], _slots[i]);
                    } else {
                        _slots[i]->Function = nullptr; // lets go of what the handler captured
                        _spareSlots.push_back(std::move(_slots[i]));
                    }
                }
                _slots.resize(kept);
                _hasDead = false;
            }
        }

        std::vector<std::unique_ptr<Slot>> _slots;
        std::vector<std::unique_ptr<Slot>> _spareSlots;
        SlotId _nextId = 1;
        int _raiseDepth = 0;
        bool _hasDead = false;
    };

    std::shared_ptr<Core> _core;
};

} // namespace gridhold::engine
