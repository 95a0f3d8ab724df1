#pragma once

// A named map of keys to texts.

#include "tables/Tables.h"

#include <map>
#include <string>

namespace tables {

class StringTableImpl final : public StringTable {
public:
    explicit StringTableImpl(std::string name) : name_(std::move(name)) {}

    // The first text given for a key is kept.
    void insert(const std::string& key, const std::string& text) { entries_.emplace(key, text); }

    const std::string& getName() override { return name_; }
    const std::string& getString(const std::string& key) override;

private:
    std::string name_;
    std::map<std::string, std::string> entries_;
};

} // namespace tables
