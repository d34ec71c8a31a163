#pragma once

namespace gridhold {

class InputHandler;

// Whether the battlefield takes taps. It is switched off while a menu, cloud or card covers the
// level and for good at the level's end. Until the level has its input handler, switching does
// nothing.
class BattlefieldInput {
public:
    void Use(InputHandler& handler) { _handler = &handler; }
    InputHandler& Handler() const { return *_handler; }

    void SetEnabled(bool enabled);
    // A place-tower or upgrade cloud closed.
    void CloudHidden(bool withAction);

private:
    InputHandler* _handler = nullptr;
};

} // namespace gridhold
