#pragma once

// Small owners for COM: membership of the thread in an apartment, and interface pointers.

#include <utility>

namespace msxml {

// Keeps the current thread in a COM apartment for as long as the object lives. A thread that
// already belongs to an apartment (of either kind) stays as it is; only a join made here is
// undone here. Copies join again, so every owner balances its own join. Objects holding one
// are used and destroyed on the thread that made them.
class Apartment {
public:
    Apartment(); // throws msxml::Error when COM cannot be used on this thread
    Apartment(const Apartment&);
    Apartment& operator=(const Apartment&) { return *this; }
    ~Apartment();

private:
    bool joined_ = false;
};

// Owns one reference to a COM interface.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) : pointer_(other.pointer_)
    {
        if (pointer_ != nullptr) pointer_->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { reset(); }

    void reset()
    {
        if (pointer_ != nullptr) std::exchange(pointer_, nullptr)->Release();
    }

    // For an out-parameter that receives a new reference.
    Interface** put()
    {
        reset();
        return &pointer_;
    }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

} // namespace msxml
