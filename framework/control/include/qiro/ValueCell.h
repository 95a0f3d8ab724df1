#pragma once

// The value cell handed to a control's SetParameter. It holds the value itself for the integer
// kind and the address of the caller's value for every other kind, and it records which kind the
// caller used, so a control never reads an integer as an address or the other way round.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace qiro {

enum class ValueKind : std::uint8_t { Integer, Double, String, IntVector, DoubleVector, StringVector, StringList };

class ValueCell {
public:
    explicit ValueCell(std::int32_t value) : integer_(value), kind_(ValueKind::Integer) {}
    explicit ValueCell(const double& value) : pointer_(&value), kind_(ValueKind::Double) {}
    explicit ValueCell(const std::wstring& value) : pointer_(&value), kind_(ValueKind::String) {}
    explicit ValueCell(const std::vector<int>& value) : pointer_(&value), kind_(ValueKind::IntVector) {}
    explicit ValueCell(const std::vector<double>& value) : pointer_(&value), kind_(ValueKind::DoubleVector) {}
    explicit ValueCell(const std::vector<std::wstring>& value) : pointer_(&value), kind_(ValueKind::StringVector) {}
    explicit ValueCell(const std::list<std::wstring>& value) : pointer_(&value), kind_(ValueKind::StringList) {}

    ValueKind kind() const { return kind_; }

    // Each copies the value into out and returns true when the cell holds that kind; otherwise
    // out is left unchanged and the result is false.
    bool read(int& out) const { return copy(ValueKind::Integer, out, integer_); }
    bool read(double& out) const { return copyPointed(ValueKind::Double, out); }
    bool read(std::wstring& out) const { return copyPointed(ValueKind::String, out); }
    bool read(std::vector<int>& out) const { return copyPointed(ValueKind::IntVector, out); }
    bool read(std::vector<double>& out) const { return copyPointed(ValueKind::DoubleVector, out); }
    bool read(std::vector<std::wstring>& out) const { return copyPointed(ValueKind::StringVector, out); }
    bool read(std::list<std::wstring>& out) const { return copyPointed(ValueKind::StringList, out); }

    // The caller's value without a copy, for a control that keeps only part of it; null when
    // the cell holds another kind.
    template <class T>
    const T* pointed(ValueKind kind) const
    {
        return kind_ == kind && kind != ValueKind::Integer ? static_cast<const T*>(pointer_) : nullptr;
    }

private:
    template <class T>
    bool copy(ValueKind wanted, T& out, const T& value) const
    {
        if (kind_ != wanted) return false;
        out = value;
        return true;
    }

    template <class T>
    bool copyPointed(ValueKind wanted, T& out) const
    {
        if (kind_ != wanted) return false;
        out = *static_cast<const T*>(pointer_);
        return true;
    }

    union {
        std::int32_t integer_;
        const void* pointer_;
    };
    ValueKind kind_;
};

static_assert(sizeof(void*) <= sizeof(ValueCell), "a value cell must hold an address");

} // namespace qiro
