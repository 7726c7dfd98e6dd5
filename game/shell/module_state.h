// The game's mutable state: each module keeps what it changes in one record
// of its own, file-local in a ModuleState, and reaches it only through its
// own functions (or one accessor where another module must read it).
// resetGame() puts every such record back to a freshly made one, which is
// how the module starts the program. What lives for one level only is a
// record of its own that the level start assigns afresh (assignFresh), so no
// list of fields to reset is kept anywhere.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace shell {

// Puts `record` back to a freshly made T, every member at its default. The
// fresh value is made on the heap and moved in: some records (the field's)
// are too large for the stack.
template <class T>
void assignFresh(T& record) {
    record = std::move(*std::make_unique<T>());
}

// Every module's state back to its start-up value, in the order the records
// were made. Nothing is loaded: what the start-up reads (configuration,
// options, players) waits for the next game initialisation.
void resetGame();

namespace detail {
void registerModuleState(std::function<void()> reset);
}  // namespace detail

// A module's state record. Only for objects of static storage duration (a
// file-local variable or a function-local static): the record signs up for
// resetGame() when it is made and is never taken off again. The record
// itself is made on the heap when it is first reached, so the state of a
// screen not yet visited (the field's alone is megabytes) holds no memory;
// once made it stays at its address, and a reset assigns it afresh.
template <class T>
class ModuleState {
public:
    ModuleState() {
        detail::registerModuleState([this] {
            if (value_) assignFresh(*value_);
        });
    }
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    T& operator*() { return get(); }
    const T& operator*() const { return get(); }
    T* operator->() { return &get(); }
    const T* operator->() const { return &get(); }

private:
    T& get() const {
        if (!value_) value_ = std::make_unique<T>();
        return *value_;
    }

    mutable std::unique_ptr<T> value_;
};

}  // namespace shell
