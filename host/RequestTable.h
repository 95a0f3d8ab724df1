#pragma once

// Requests handed from one thread to another: the sender stores the request here and posts
// only its key, so a thread message never carries a pointer that another process could forge.
// A key is taken once; unknown keys give nothing.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace host {

template <class Request>
class RequestTable {
public:
    std::uintptr_t add(Request request)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::uintptr_t key = ++lastKey_;
        requests_.emplace(key, std::move(request));
        return key;
    }

    std::optional<Request> take(std::uintptr_t key)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = requests_.find(key);
        if (found == requests_.end()) return std::nullopt;
        std::optional<Request> request(std::move(found->second));
        requests_.erase(found);
        return request;
    }

    // Drops a request that was never posted.
    void discard(std::uintptr_t key)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.erase(key);
    }

private:
    std::mutex mutex_;
    std::uintptr_t lastKey_ = 0;
    std::map<std::uintptr_t, Request> requests_;
};

} // namespace host
