#pragma once
// The coroutine library under one name: C++20's own, or, where the
// standard library still has only the Coroutines TS's (the web build's),
// that one, which the compiler then looks for.
#if __has_include(<coroutine>)
#include <coroutine>
namespace dotora::co {
using std::coroutine_handle;
using std::suspend_never;
}  // namespace dotora::co
#else
#include <experimental/coroutine>
namespace dotora::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_never;
}  // namespace dotora::co
#endif
