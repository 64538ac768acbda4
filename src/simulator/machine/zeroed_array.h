// A large array that starts as zeros, and costs time and memory only for the pages that are used.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace vorlan {

template <typename Number>
class ZeroedArray {
public:
    explicit ZeroedArray(size_t size) : numbers_(static_cast<Number*>(std::calloc(size, sizeof(Number)))) {
        if (!numbers_)
            throw std::bad_alloc();
    }

    Number& operator[](ptrdiff_t index) { return numbers_.get()[index]; }
    const Number& operator[](ptrdiff_t index) const { return numbers_.get()[index]; }
    Number* Data() { return numbers_.get(); }
    const Number* Data() const { return numbers_.get(); }

private:
    struct Free {
        void operator()(Number* numbers) const { std::free(numbers); }
    };

    std::unique_ptr<Number, Free> numbers_;
};

} // namespace vorlan
