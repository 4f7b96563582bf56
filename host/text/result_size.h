// Sizes of results, computed before the result is made.  A size that would
// wrap around is a result that memory cannot hold: it raises std::bad_alloc
// as a failed allocation does, before anything is allocated or written,
// instead of giving a small buffer that the result then overruns.
#ifndef BV_RESULT_SIZE_H
#define BV_RESULT_SIZE_H

#include <cstddef>
#include <new>

inline std::size_t SizeSum(std::size_t a, std::size_t b)
{
    std::size_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        throw std::bad_alloc();
    return sum;
}

inline std::size_t SizeProduct(std::size_t a, std::size_t b)
{
    std::size_t product;
    if (__builtin_mul_overflow(a, b, &product))
        throw std::bad_alloc();
    return product;
}

#endif
