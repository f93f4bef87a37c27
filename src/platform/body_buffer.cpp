/*
 * Takes a body's memory straight from the system with mmap and fills it from the front.
 */
#include "platform/body_buffer.h"

#include <sys/mman.h>

#include <cstring>

namespace platform {

BodyBuffer::BodyBuffer(std::size_t capacity) {
    if (capacity == 0) return;
    void* pages = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return;
    data_ = static_cast<char*>(pages);
    capacity_ = capacity;
}

BodyBuffer::~BodyBuffer() {
    if (data_ != nullptr) ::munmap(data_, capacity_);
}

bool BodyBuffer::Append(const char* data, std::size_t size) {
    // size_ never passes capacity_, so this subtraction cannot wrap, as size_ + size could.
    if (size > capacity_ - size_) return false;
    std::memcpy(data_ + size_, data, size);
    size_ += size;
    return true;
}

}  // namespace platform
