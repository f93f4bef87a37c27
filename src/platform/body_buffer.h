#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace platform {

/// A body's bytes in pages of their own, given back to the system the moment the request ends. Held
/// on the heap, the bodies of a crowd of large uploads would stay with the process long after.
class BodyBuffer {
public:
    BodyBuffer() = default;
    /// Room for `capacity` bytes; pages are taken only as they are written.
    explicit BodyBuffer(std::size_t capacity);
    ~BodyBuffer();
    BodyBuffer(BodyBuffer&& other) noexcept { Swap(other); }
    BodyBuffer& operator=(BodyBuffer&& other) noexcept {
        BodyBuffer gone(std::move(other));
        Swap(gone);
        return *this;
    }

    [[nodiscard]] std::size_t Capacity() const { return capacity_; }
    /// False, and nothing kept, when the bytes would pass the capacity.
    bool Append(const char* data, std::size_t size);
    [[nodiscard]] std::string_view View() const { return {data_, size_}; }

private:
    void Swap(BodyBuffer& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(capacity_, other.capacity_);
        std::swap(size_, other.size_);
    }

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

}  // namespace platform
